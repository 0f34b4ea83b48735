# The list of test devices, which the local server hands out beside the stage packs.
set(test_devices data_server/resource/MaxTestKey/MaxTestKey.csv)
configure_file("${POURWELL_SOURCE_ASSETS}/${test_devices}" "${POURWELL_BAKED_ASSETS}/${test_devices}" COPYONLY)
