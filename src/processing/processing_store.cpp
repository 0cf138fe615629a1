#include "processing/processing_store.hpp"


#include "fishing/tutorial_menu.hpp"
#include "platform/prefs/prefs.hpp"

namespace tw {

int StoredTutorialStep(World&) { return Prefs::GetInt(TutorialMenu::kStoreKey, 0); }

void StoreTutorialStep(World&, int step) { Prefs::SetInt(TutorialMenu::kStoreKey, step); }

}  // namespace tw
