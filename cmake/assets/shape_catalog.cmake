# The shape catalog is read as the resource "LevelData/ShapeCatalog", beside the built-in levels.
configure_file("${POURWELL_SOURCE_ASSETS}/levels/ShapeCatalog.json"
               "${POURWELL_BAKED_ASSETS}/LevelData/ShapeCatalog.json" COPYONLY)
