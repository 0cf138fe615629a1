#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fishing/hook_launcher_port.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "platform/render/particle_emitter.hpp"

namespace tw {

class PlayerMovement;

/// The hub scene's manager: the pause flag and the game-time scale, the boat's zones as a group, the blood burst
/// of a hook hit (pooled) and the burst of a caught fish, the four sea markers, and the references through which
/// other hub components reach the walker and the launcher. A hub-only singleton: the static clears when this
/// manager is destroyed, so callers outside the hub find it empty.
class GameManager : public Component {
 public:
  static GameManager* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "GameManager"; }

  bool Is_pause() const { return is_pause; }
  void SetIs_pause(bool value) { is_pause = value; }
  bool Is_play_game() const { return is_play_game; }
  PlayerMovement* Player_movement() const { return player_movement.Get(); }
  HookLauncherPort* Hook_launcher() const { return hook_launcher.Get(); }
  Node* Trs_bound_top() const { return trs_bound_top.Get(); }
  Node* Trs_bound_bot() const { return trs_bound_bot.Get(); }
  Node* Trs_bound_left() const { return trs_bound_left.Get(); }
  Node* Trs_bound_right() const { return trs_bound_right.Get(); }

  void CallPauseGame();
  void CallStartGame();
  void CallContinueGame();
  void ActiveTrigger();
  void DeactiveTrigger();
  void CreatParBlood(float pos_x, float pos_y, float pos_z);
  void CreatParPlusFish(float pos_x, float pos_y, float pos_z);

  bool is_pause = false;
  bool is_play_game = false;
  Handle<PlayerMovement> player_movement;
  Handle<HookLauncherPort> hook_launcher;
  std::vector<Handle<Node>> obj_trigger;
  /// Template names of the two bursts; the blood template disables its node when it ends (the pool reuses it) and
  /// the catch template destroys its own.
  std::string par_blood;
  Handle<ParticleEmitter> par_blood_clone;
  std::vector<Handle<ParticleEmitter>> list_par_blood;
  std::string par_plus;
  Handle<ParticleEmitter> par_plus_clone;
  std::vector<Handle<ParticleEmitter>> list_par_plus;
  Handle<Node> trs_bound_top;
  Handle<Node> trs_bound_bot;
  Handle<Node> trs_bound_left;
  Handle<Node> trs_bound_right;

 private:
  static inline Handle<GameManager> instance;

  void SetTriggersActive(bool active);
  ParticleEmitter* Spawn(const std::string& template_name);
};

}  // namespace tw
