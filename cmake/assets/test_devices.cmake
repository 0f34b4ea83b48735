# The list of test devices, which the local server hands out beside the stage packs.
set(test_devices data_server/resource/MaxTestKey/MaxTestKey.csv)
pourwell_copy_asset(assets_test_devices ${test_devices} ${test_devices})
