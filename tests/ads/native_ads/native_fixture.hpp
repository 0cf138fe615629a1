#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/native_ads/native_ad_holder.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/sim/ad_sim_behaviour.hpp"
#include "platform/services/sim/sim_native_ads.hpp"

namespace tw::test {

/// A world with a fresh preferences store and the native-ad simulator on a scripted behaviour: unscripted units
/// and tags fill after 0.2 s of real time.
class NativeFixture : public WorldFixture {
 protected:
  NativeFixture() {
    service->Attach(world);
    world.Services().Provide<NativeAdService>(service);
  }

  void Fail(const std::string& unit, std::string error = "NO_FILL") {
    behaviour->Script(unit, SimUnitScript{.fill = false, .error = std::move(error)});
  }
  void Silent(const std::string& unit) { behaviour->Script(unit, SimUnitScript{.never_answers = true}); }

  static NativeAdCreative Creative(std::string headline = "Sea Words", std::string call_to_action = "PLAY") {
    NativeAdCreative c;
    c.headline = std::move(headline);
    c.body = "Spell the tide.";
    c.call_to_action = std::move(call_to_action);
    c.ad_choices_logo = NativeAdImage{40, 40, Color{0, 0, 1, 1}};
    c.images.push_back(NativeAdImage{1460, 400, Color{1, 0, 0, 1}});
    return c;
  }

  std::shared_ptr<AdSimBehaviour> behaviour = AdSimBehaviour::Scripted();
  std::shared_ptr<SimNativeAds> service = std::make_shared<SimNativeAds>(behaviour);
};

}  // namespace tw::test
