#include "content/ads_content.hpp"

#include "ads/ads_break_view.hpp"
#include "ads/ads_control.hpp"
#include "ads/ads_manager.hpp"
#include "ads/init_remote_dralm_ads.hpp"
#include "ads/remote_config_controller.hpp"
#include "content/ads_bid_mediation_content.hpp"
#include "content/ads_floor_mediation_content.hpp"
#include "content/ads_native_content.hpp"
#include "content/sim_ad_screen_view.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/sdl_input.hpp"
#include "platform/services/device/remote_document.hpp"

namespace tw::content {
namespace {

/// The hub's built-in mediation record: the one of the embedded default document.
std::string DefaultMediationText() {
  std::string text;
  FileRemoteSource source(DefaultRemoteConfigPath().string());
  source.Load([&](RemoteDocumentText answer) {
    if (!answer.ok) {
      Log::Error("ads: " + answer.error);
      return;
    }
    RemoteDocument document = ParseRemoteDocument(answer.text, source.Describe());
    if (!document.ok) {
      Log::Error("ads: " + document.error);
      return;
    }
    auto it = document.values.find("my_mediation");
    if (it == document.values.end()) {
      Log::Error("ads: " + source.Describe() + ": no key my_mediation");
      return;
    }
    text = it->second;
  });
  return text;
}

/// A player's pointer is there when the run reads the window's events; scripted and headless runs have none, and
/// their ads must close by themselves.
bool HasLivePointer(World& world) {
  const InputSystem* input = world.GetSystem<InputSystem>();
  return input && dynamic_cast<const SdlInput*>(&input->Backend()) != nullptr;
}

}  // namespace

std::filesystem::path DefaultRemoteConfigPath() {
  return std::filesystem::path(TW_ASSETS_DIR) / "config" / "remote.json";
}
std::filesystem::path DefaultAdsSimPath() { return std::filesystem::path(TW_ASSETS_DIR) / "config" / "ads_sim.json"; }

void PlaceAdsStartup(World& world, const AdsStartupOptions& options) {
  auto* remote = world.CreateNode("RemoteConfigController")->AddComponent<RemoteConfigController>();
  auto* hub = world.CreateNode("AdsControl")->AddComponent<AdsControl>();
  hub->defaultData = DefaultMediationText();
  // Every mediation strategy sits beside the hub, so they survive scene loads with it.
  PlaceBidMediation(world, hub->GetNode(), *hub);
  PlaceFloorMediation(world, hub->GetNode(), *hub);
  PlaceNativeAds(hub->GetNode(), *hub);
  auto* placements = world.CreateNode("AdsManager")->AddComponent<AdsManager>();
  PlaceAdsBreakOverlay(world, *placements);
  PlaceSimAdScreen(world, HasLivePointer(world));
  // The gate starts when it becomes active, so it is given its references first.
  Node* gate_node = world.CreateNode("InitRemoteDralmAds");
  gate_node->SetActive(false);
  auto* gate = gate_node->AddComponent<InitRemoteDralmAds>();
  gate->remoteConfigController = Handle<RemoteConfigController>(remote);
  gate->adsControl = Handle<AdsControl>(hub);
  gate->isWaitLoadOpenAds = options.wait_open_ads;
  gate_node->SetActive(true);
}

}  // namespace tw::content
