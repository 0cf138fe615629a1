/*
 * Checks how the remote config controller turns a fetched document into its fields, and what it
 * does on failure, on regained focus and across scene loads. The table tests feed a text through
 * the real document service and compare the controller with a Fields value. The later tests use a
 * fake service and a hub with a fake bid strategy, to see which fetches happen and what reaches
 * the hub. Tests start an attempt with Init, Reinit or OnFocus and run a few frames before reading
 * results.
 */
#include "ads/remote_config_controller.hpp"

#include <gtest/gtest.h>

#include "ads/ads_control.hpp"
#include "ads_fakes.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/device/document_remote_config.hpp"

namespace tw::test {
namespace {

/// A document held in memory, answered at once.
class TextSource : public RemoteDocumentSource {
 public:
  explicit TextSource(std::string text) : text_(std::move(text)) {}
  // Calls done before Load returns and reports success each time, so a failed fetch in the table
  // comes from the content of the text.
  void Load(std::function<void(RemoteDocumentText)> done) override { done({true, text_, {}}); }
  std::string Describe() const override { return "test.json"; }

 private:
  std::string text_;
};

// The defaults describe a controller that the document left alone. Most of them repeat what the
// test writes before Init; the two value_ fields are not written there, so their 1 is the
// controller's own starting value.
struct Fields {
  std::string my_mediation = "scene-mediation";
  std::string ads_config = "scene-ads";
  int banner_collab = 1;
  int value_super_impression_ads = 1;
  int value_impress_ads = 1;
  int banner_type = 4;
  int count_show_noads = 2;
  int count_fish_to_new_scale = 7;
  bool fetched = true;
};

struct DocumentCase {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores, and must be unique in the table.
  const char* name;
  std::string document;
  Fields expected;
};

// Starts from the untouched defaults, so a row spells out just the fields its document changes.
Fields With(std::function<void(Fields&)> change) {
  Fields f;
  change(f);
  return f;
}

class RemoteDocumentTable : public WorldFixture, public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(RemoteDocumentTable, GivesTheseFields) {
  const DocumentCase& c = GetParam();
  // The service has to be in place before Init starts the fetch.
  world.Services().Provide<RemoteConfigService>(
      std::make_shared<DocumentRemoteConfig>(std::make_shared<TextSource>(c.document)));
  auto* remote = world.CreateNode("Remote")->AddComponent<RemoteConfigController>();
  // These values differ from the ones the documents supply, so a kept field can be told from an
  // overwritten one.
  remote->my_mediation = "scene-mediation";
  remote->ads_config = "scene-ads";
  remote->banner_collab = 1;
  remote->banner_type = 4;
  remote->count_show_noads = 2;
  remote->count_fish_to_new_scale = 7;
  remote->Init();
  Frames(5);

  EXPECT_TRUE(remote->isInit);
  EXPECT_FALSE(remote->isFetching);
  EXPECT_EQ(remote->IsFetch, c.expected.fetched);
  // Exactly one line is expected, which also catches an attempt that finishes twice.
  EXPECT_EQ(log.Count(LogLevel::Info, c.expected.fetched ? "Fetch completed" : "Fetch failed"), 1);
  EXPECT_EQ(remote->my_mediation, c.expected.my_mediation);
  EXPECT_EQ(remote->ads_config, c.expected.ads_config);
  EXPECT_EQ(remote->banner_collab, c.expected.banner_collab);
  EXPECT_EQ(remote->value_super_impression_ads, c.expected.value_super_impression_ads);
  EXPECT_EQ(remote->value_impress_ads, c.expected.value_impress_ads);
  EXPECT_EQ(remote->banner_type, c.expected.banner_type);
  EXPECT_EQ(remote->count_show_noads, c.expected.count_show_noads);
  EXPECT_EQ(remote->count_fish_to_new_scale, c.expected.count_fish_to_new_scale);
}

// A value that cannot be read leaves its own field alone, while a document that is not a JSON
// object fails the whole fetch. The entire text must be a number, so "3abc" keeps 4 instead of
// giving 3. The range is checked too: "2147483648" is one above the largest int and keeps 2.
INSTANTIATE_TEST_SUITE_P(
    Documents, RemoteDocumentTable,
    ::testing::Values(
        DocumentCase{"EmptyObjectKeepsEverything", "{}", Fields{}},
        DocumentCase{"AllKeys",
                     R"({"my_mediation":"{\"TypeMediation\":1}","ads_config":"{}","banner_collab":"0",
                         "value_super_impression_ads":"3","value_impress_ads":"2","banner_type":"1",
                         "count_show_noads":"5","count_fish_to_new_scale":"9"})",
                     With([](Fields& f) {
                       f.my_mediation = R"({"TypeMediation":1})";
                       f.ads_config = "{}";
                       f.banner_collab = 0;
                       f.value_super_impression_ads = 3;
                       f.value_impress_ads = 2;
                       f.banner_type = 1;
                       f.count_show_noads = 5;
                       f.count_fish_to_new_scale = 9;
                     })},
        DocumentCase{"ObjectValueIsItsJsonText", R"({"ads_config":{"StructAds":{}}})",
                     With([](Fields& f) { f.ads_config = R"({"StructAds":{}})"; })},
        DocumentCase{"EmptyTextsKeepValues", R"({"ads_config":"","value_impress_ads":""})", Fields{}},
        DocumentCase{"LettersKeepTheNumber", R"({"count_fish_to_new_scale":"abc","banner_type":"3abc"})", Fields{}},
        DocumentCase{"NaNAndInfinityKeepTheNumber", R"({"banner_type":"NaN","banner_collab":"Infinity"})", Fields{}},
        DocumentCase{"HugeNumbersKeepTheNumber", R"({"banner_type":"1e20","count_show_noads":"2147483648"})", Fields{}},
        DocumentCase{"TruncatedTowardZero",
                     R"({"banner_type":"1.9","banner_collab":"-0.5","count_show_noads":"2147483647.9"})",
                     With([](Fields& f) {
                       // Truncation drops the fraction: 1.9 gives 1 and -0.5 gives 0. It comes
                       // before the range check, or has the same effect, since 2147483647.9 is
                       // accepted as 2147483647.
                       f.banner_type = 1;
                       f.banner_collab = 0;
                       f.count_show_noads = 2147483647;
                     })},
        DocumentCase{"NumberGrammar", R"({"banner_type":" 2 ","banner_collab":"+3","count_show_noads":"1e3",
                                          "count_fish_to_new_scale":"1,000","value_impress_ads":"0x10"})",
                     With([](Fields& f) {
                       // Surrounding spaces, a plus sign and an exponent are accepted. The two
                       // fields not set here show what is refused: "1,000" keeps 7 and "0x10"
                       // keeps 1.
                       f.banner_type = 2;
                       f.banner_collab = 3;
                       f.count_show_noads = 1000;
                     })},
        DocumentCase{"JsonNumberValue", R"({"banner_type":1.9})", With([](Fields& f) { f.banner_type = 1; })},
        DocumentCase{"MalformedJsonFailsTheFetch", R"({"banner_type":"1")", With([](Fields& f) { f.fetched = false; })},
        DocumentCase{"NotAnObjectFailsTheFetch", R"(["banner_type"])", With([](Fields& f) { f.fetched = false; })},
        DocumentCase{"EmptyDocumentFailsTheFetch", "", With([](Fields& f) { f.fetched = false; })}),
    [](const ::testing::TestParamInfo<DocumentCase>& info) { return std::string(info.param.name); });

class RemoteControllerTest : public WorldFixture {
 protected:
  // The service member has its initializer run before this body, so it is already built when
  // provided.
  RemoteControllerTest() { world.Services().Provide<RemoteConfigService>(service); }

  RemoteConfigController* Make() {
    Node* node = world.CreateNode("Remote");
    auto* remote = node->AddComponent<RemoteConfigController>();
    hub = world.CreateNode("Hub")->AddComponent<AdsControl>();
    bid = world.CreateNode("Bid")->AddComponent<FakeBid>();
    // The bid strategy is the one the hub uses for TypeMediation 0, so the fake's counters and
    // settings show what the hub passed on.
    hub->admobVsMaxMediationManager = Handle<BidMediationStrategy>(bid);
    Frames(1);  // starts
    return remote;
  }

  std::shared_ptr<FakeRemoteConfig> service = std::make_shared<FakeRemoteConfig>();
  AdsControl* hub = nullptr;
  FakeBid* bid = nullptr;
};

TEST_F(RemoteControllerTest, UnavailableDependencyEndsTheFirstAttempt) {
  service->available = false;
  auto* remote = Make();
  remote->Init();
  Frames(2);
  // The attempt counts as done even though nothing was fetched, so code waiting on isInit is not
  // held up.
  EXPECT_TRUE(remote->isInit);
  EXPECT_FALSE(remote->isFetching);
  EXPECT_EQ(log.Count(LogLevel::Info, "Remote load failed"), 1);
  EXPECT_EQ(service->fetches, 0);
}

TEST_F(RemoteControllerTest, FocusHandlerTable) {
  auto* remote = Make();
  struct Row {
    bool is_fetch, is_fetching;
    int reinits, pause_checks;
  };
  // A running fetch makes focus do nothing, whatever IsFetch says. Otherwise a fetched config
  // leads to the hub's pause check, and one not yet fetched starts a new attempt.
  for (Row row : {Row{false, true, 0, 0}, Row{true, true, 0, 0}, Row{true, false, 0, 1}, Row{false, false, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "IsFetch " << row.is_fetch << " isFetching " << row.is_fetching);
    log.Clear();
    remote->isInit = true;
    hub->isInit = true;
    // The flags are written by hand, so each row begins in its exact state without a real fetch.
    remote->IsFetch = row.is_fetch;
    remote->isFetching = row.is_fetching;
    // The fake's counter runs on across rows, so the difference is compared.
    const int checks = bid->reinit_checks;
    // A hub record of strategy 0 so that CheckOnPause reaches the strategy.
    if (!hub->Record()) hub->ReInitAllData(R"({"TypeMediation":0})");
    remote->OnFocus(true);
    EXPECT_EQ(log.Count(LogLevel::Info, "Reinit RemoteConfig"), row.reinits);
    EXPECT_EQ(bid->reinit_checks - checks, row.pause_checks);
    Frames(3);
  }
}

TEST_F(RemoteControllerTest, LaterAttemptReconfiguresTheHubAndFailedOneChangesNothing) {
  auto* remote = Make();
  service->mode = FakeRemoteConfig::Mode::Fail;
  remote->Init();
  Frames(3);
  // A failed first attempt still sets isInit; the attempts after it take the Reinit path with its
  // own log texts.
  ASSERT_TRUE(remote->isInit);
  hub->Init();
  EXPECT_EQ(bid->inits, 0);  // no record at all yet: nothing stored, no default

  remote->Reinit();  // fails again: nothing changes
  Frames(3);
  EXPECT_EQ(log.Count(LogLevel::Info, "ReFetch failed"), 1);
  EXPECT_FALSE(remote->IsFetch);
  // No scene value was set in this test, so 0 is the starting value and shows that the failed
  // attempt wrote nothing.
  EXPECT_EQ(remote->banner_type, 0);

  service->mode = FakeRemoteConfig::Mode::Complete;
  service->next = {{"my_mediation", R"({"TypeMediation":0,"IdFA":"a"})"}, {"banner_type", "1"}};
  log.Clear();
  // IsFetch and isFetching are both false after the failure, which is the case where focus starts
  // a new attempt.
  remote->OnFocus(true);
  Frames(3);
  EXPECT_EQ(log.Count(LogLevel::Info, "Remote Reload true"), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "ReFetch completed"), 1);
  EXPECT_TRUE(remote->IsFetch);
  EXPECT_EQ(remote->banner_type, 1);
  // A later success is pushed on to the hub: banner_type is copied there, and the IdFA inside
  // my_mediation travels through the hub's record to the bid strategy as "a".
  EXPECT_EQ(hub->banner_type, 1);
  EXPECT_EQ(bid->settings.idFA, "a");
}

TEST_F(RemoteControllerTest, SurvivesSceneLoadsWithItsValues) {
  world.Scenes().Register(0, "0_Loading", [this](World& w) {
    // Starts at 0, so the 5 read after the scene change can come only from the fetch.
    w.CreateNode("Remote")->AddComponent<RemoteConfigController>()->count_fish_to_new_scale = 0;
  });
  // This scene creates no controller, so an instance found after the load must be the one from
  // scene 0.
  world.Scenes().Register(1, "1_Hub World", [](World& w) { w.CreateNode("Hub"); });
  service->next = {{"count_fish_to_new_scale", "5"}};
  ASSERT_TRUE(world.LoadSceneNow(0));
  RemoteConfigController::Instance()->Init();
  Frames(3);
  world.LoadScene(1);
  Frames(2);
  ASSERT_NE(RemoteConfigController::Instance(), nullptr);
  EXPECT_EQ(RemoteConfigController::Instance()->count_fish_to_new_scale, 5);
  // The document held neither of these keys, so both keep their starting value of 1.
  EXPECT_EQ(RemoteConfigController::Instance()->value_impress_ads, 1);
  EXPECT_EQ(RemoteConfigController::Instance()->value_super_impression_ads, 1);
}

}  // namespace
}  // namespace tw::test
