# Included by ctest after the tests of test_app are listed. The scripted fishing run plays the game from a fresh
# data directory, so it belongs to the playthrough suite.
set_tests_properties("FishingRunTest.AScriptedDiveCatchesAFishAndBringsTheHookHome" PROPERTIES LABELS playthrough)
# The menus' scripted runs play a whole session from a prepared save, photographing every popup at two window sizes.
set_tests_properties("MenusRunTest.OnAPhoneScreenEveryHudPopupOpensAndClosesAndThePurchasesAndTheClaimAreStored"
  "MenusRunTest.OnAWideWindowEveryHudPopupOpensAndClosesAndThePurchasesAndTheClaimAreStored"
  PROPERTIES LABELS playthrough TIMEOUT 1500)
# Two scripted runs from a fresh data directory, one of them drawing every frame.
set_tests_properties("HeadlessFramesTest.PhotographsAreThoseOfARunThatDrawsEveryFrame" PROPERTIES LABELS playthrough)
