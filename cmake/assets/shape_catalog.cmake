# The shape catalog is read as the resource "LevelData/ShapeCatalog", beside the built-in levels.
pourwell_copy_asset(assets_shape_catalog levels/ShapeCatalog.json LevelData/ShapeCatalog.json)
