#include "ui/ui_manager.hpp"

namespace tw {

void UIManager::OnCreate() { instance = Handle<UIManager>(this); }

void UIManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

// The notice belongs to the collection screen, which the panel switcher opens; until that screen is built there
// is nothing to show.
void UIManager::ActiveNotiCollection(const std::string& /*name*/) {}

}  // namespace tw
