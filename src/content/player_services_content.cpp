#include "content/player_services_content.hpp"

#include "content/game_state_content.hpp"
#include "content/menus_rating_settings.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "services/facebook_manager.hpp"
#include "services/notification_control.hpp"
#include "services/rate_ctrl.hpp"

namespace tw::content {
namespace {

// Entry i of the titles goes with entry i of the texts.
const char* const kTitles[] = {
    "The tide is in!",         "Your boat misses you",       "Hungry customers waiting",
    "A rare fish was spotted", "Your knife is getting cold", "The harbour is quiet today",
};
const char* const kTexts[] = {
    "Fresh fish are jumping by the wharf. Cast a line!",
    "The sea is calm and the fish are biting. Come back aboard.",
    "The queue at the wharf is growing. Cook something tasty!",
    "Something shiny swims near your fishing spot. Can you catch it?",
    "Scale, cook and serve: today's catch is waiting for you.",
    "Perfect weather for fishing. Fill your bag and earn some coins!",
};

}  // namespace

void PlacePlayerServices(World& world) {
  auto* notifications = world.CreateNode("NotificationControl")->AddComponent<NotificationControl>();
  notifications->txtTitle.assign(std::begin(kTitles), std::end(kTitles));
  notifications->txtDes.assign(std::begin(kTexts), std::end(kTexts));

  world.CreateNode("FacebookManager")->AddComponent<FacebookManager>();

  // The prompt still runs without its link: only the store page fallback is lost, and the run says why.
  auto* rate = world.CreateNode("RateCtrl")->AddComponent<RateCtrl>();
  const RatingSettingsResult rating = LoadRatingSettings(RatingSettingsPath(DefaultAssetsDir()));
  if (rating.settings)
    rate->store_url = rating.settings->storeUrl;
  else
    Log::Error(rating.error);
}

}  // namespace tw::content
