# Included by ctest after the tests of test_app are listed. The scripted fishing run plays the game from a fresh
# data directory, so it belongs to the playthrough suite.
set_tests_properties("FishingRunTest.AScriptedDiveCatchesAFishAndBringsTheHookHome" PROPERTIES LABELS playthrough)
