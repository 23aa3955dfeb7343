# The code that SDK and simulator threads share with the main thread, under ThreadSanitizer: the
# ad simulators, the main-thread queue and the ad SDK client. It needs only the engine and the
# platform stand-ins, so this build stays small.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
add_executable(thread_tests
  ${PROJECT_SOURCE_DIR}/tests/platform/AdsTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/game/ads/ConfigUtilityTest.cpp
  ${PROJECT_SOURCE_DIR}/game/ads/ConfigUtility.cpp
  ${PROJECT_SOURCE_DIR}/game/ads/MainThreadQueue.cpp)
orvanta_target(thread_tests)
target_link_libraries(thread_tests PRIVATE orvanta_platform GTest::gtest_main)
gtest_discover_tests(thread_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
