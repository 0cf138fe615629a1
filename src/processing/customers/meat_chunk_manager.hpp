#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "processing/customers/arc_flight.hpp"

namespace tw {

/// Flies a served dish as a meat chunk from the counter to the customer.
class MeatChunkManager : public Component {
 public:
  void OnFrame() override { flight.Step(*this); }
  std::string_view TypeName() const override { return "MeatChunkManager"; }

  void InstantiateMeatChunk(const std::string& meatChunkPrefab, Vec2 startPosition, Vec2 endPosition) {
    flight.Begin(*this, meatChunkPrefab, startPosition, endPosition, moveDuration);
  }
  bool isMovingMeatChunk() const { return flight.IsMoving(); }
  Node* currentMeatChunk() const { return flight.Object(); }

  float moveDuration = 1;
  ArcFlight flight;
};

}  // namespace tw
