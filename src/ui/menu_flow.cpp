/*
 * Plays the click before anything else, then gives the continuation to the ads manager, or calls
 * it directly if it is not empty.
 */
#include "ui/menu_flow.hpp"

#include "ads/ads_manager.hpp"
#include "fishing/audio_manager.hpp"

namespace tw::menu_flow {

void AfterForcedAd(AddButton place, std::function<void()> then) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowForceAds(place, std::move(then));
  else if (then)
    then();
}

}  // namespace tw::menu_flow
