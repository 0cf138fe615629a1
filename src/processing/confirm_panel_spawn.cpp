/*
 * Creates the confirm panel from a template and connects it to the current scaling scene, the
 * inventory and the hub scene's name.
 */
#include "processing/confirm_panel_spawn.hpp"

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "processing/confirm_done_ui.hpp"
#include "processing/scaling_scene_manager.hpp"

namespace tw {

void SpawnConfirmPanel(World& world, const std::string& panel_template, Node* parent, PlayerInventory* inventory,
                       const std::string& hub_scene) {
  if (world.FindByName(ConfirmDoneUI::kPanelName)) return;
  Node* panel = world.Instantiate(panel_template, parent);
  // A null panel and a panel without the component end in the same warning, so `Initialize` is
  // never reached without a valid target.
  ConfirmDoneUI* confirm = panel ? panel->GetComponent<ConfirmDoneUI>() : nullptr;
  if (!confirm) {
    Log::Warning("ConfirmDoneUI component not found on the confirm panel.");
    return;
  }
  confirm->Initialize(ScalingSceneManager::Instance(), inventory, hub_scene);
}

}  // namespace tw
