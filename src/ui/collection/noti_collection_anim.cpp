#include "ui/collection/noti_collection_anim.hpp"

#include "platform/anim/animation_events.hpp"
#include "platform/core/node.hpp"

namespace tw {

void NotiCollectionAnim::OnCreate() {
  RegisterAnimationEvent(*this, "CloseAnim", [this] { CloseAnim(); });
}

// Showing a node does not restart its animator, so every notice starts its clip itself.
void NotiCollectionAnim::OpenAnim() {
  GetNode().SetActive(true);
  is_open = true;
  if (Animator* animator = anim.Get()) animator->Play(kOpenState, IfCurrent::Restart);
}

void NotiCollectionAnim::CloseAnim() {
  GetNode().SetActive(false);
  is_open = false;
}

}  // namespace tw
