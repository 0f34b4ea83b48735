# Rasterises assets/pictures/ and compiles assets/levels/ into the built-in levels and the data server's packs.

set(palette "${POURWELL_SOURCE_ASSETS}/pictures/palette.css")
file(GLOB drawings CONFIGURE_DEPENDS "${POURWELL_SOURCE_ASSETS}/pictures/*.svg")
file(MAKE_DIRECTORY "${POURWELL_BAKED_ASSETS}/pictures")
set(pictures)
foreach(drawing IN LISTS drawings)
    get_filename_component(name "${drawing}" NAME_WE)
    set(picture "${POURWELL_BAKED_ASSETS}/pictures/${name}.png")
    add_custom_command(
        OUTPUT "${picture}"
        COMMAND rsvg-convert --stylesheet "${palette}" --output "${picture}" "${drawing}"
        DEPENDS "${drawing}" "${palette}"
        COMMENT "Rasterising ${name}"
        VERBATIM)
    list(APPEND pictures "${picture}")
endforeach()
add_custom_target(assets_pictures DEPENDS ${pictures})
add_dependencies(pourwell-levels assets_pictures)

# The list changes when a source is removed, which no other input would show.
file(GLOB stages CONFIGURE_DEPENDS "${POURWELL_SOURCE_ASSETS}/levels/stages/*.txt")
set(stage_list "${PROJECT_BINARY_DIR}/stage_sources.txt")
file(CONFIGURE OUTPUT "${stage_list}" CONTENT "${stages}")

set(stamp "${POURWELL_BAKED_ASSETS}/levels.stamp")
add_custom_command(
    OUTPUT "${stamp}"
    COMMAND pourwell-levels build --threads 3
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS pourwell-levels ${pictures} ${stages} "${stage_list}" "${POURWELL_SOURCE_ASSETS}/levels/arena.csv"
            "${POURWELL_SOURCE_ASSETS}/levels/ShapeCatalog.json"
    COMMENT "Building levels")
add_custom_target(assets_levels DEPENDS "${stamp}")
add_dependencies(assets assets_levels)
add_dependencies(tools_levels_tests assets_levels)
