/*
 * Builds small scenes for physics tests and records what their nodes hear. Listen attaches a
 * component that turns each contact callback into a line of text. These listeners share one
 * journal, so lines keep their order of delivery across nodes; Heard then picks out one node's
 * lines and folds repeats. A listener must be attached before the steps it is to record.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/physics/body2d.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/physics/physics_system.hpp"

namespace tw::test {

/// Writes "<node>:<phase> <other node>" for every contact its node gets.
class ContactJournal : public Component {
 public:
  explicit ContactJournal(std::shared_ptr<std::vector<std::string>> journal) : journal_(std::move(journal)) {}
  void OnContactBegin(const Contact2D& c) override { Note("begin", c); }
  void OnContactStay(const Contact2D& c) override { Note("stay", c); }
  void OnContactEnd(const Contact2D& c) override { Note("end", c); }
  std::string_view TypeName() const override { return "ContactJournal"; }

  // Full copies in order of arrival, for tests that check normals, points or colliders, which the
  // text lines leave out.
  std::vector<Contact2D> contacts;

 private:
  void Note(const char* phase, const Contact2D& c) {
    contacts.push_back(c);
    Node* other = c.other_node.Get();
    journal_->push_back(GetNode().Name() + ":" + phase + " " + (other ? other->Name() : "?"));
  }
  std::shared_ptr<std::vector<std::string>> journal_;
};

/// A headless world with gravity off, stepped one physics step per frame.
class PhysicsFixture : public WorldFixture {
 public:
  // The base class is constructed first, so `world` already exists when its physics system is
  // looked up.
  PhysicsFixture() : physics(Physics(world)) { physics.SetGravity({0, 0}); }
  using WorldFixture::world;

  /// Frames of exactly one physics step each.
  void Steps(int n) { Frames(n, world.GetTime().fixed_delta); }

  // Static because it gets no Body2D; solid until a test calls SetTrigger.
  Node* StaticBox(const std::string& name, Vec2 at, Vec2 size, int layer = 0) {
    Node* n = world.CreateNode(name);
    n->SetPosition(at);
    n->SetLayer(layer);
    n->AddComponent<BoxCollider2D>()->SetSize(size);
    return n;
  }
  Node* Ball(const std::string& name, Vec2 at, float radius, Vec2 velocity = {}) {
    Node* n = world.CreateNode(name);
    n->SetPosition(at);
    auto* body = n->AddComponent<Body2D>();
    body->SetVelocity(velocity);
    n->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return n;
  }
  ContactJournal* Listen(Node* n) { return n->AddComponent<ContactJournal>(journal); }

  /// What `node` was told, with its name dropped and runs folded: {"stay x", "stay x"} -> {"stay x*2"}.
  std::vector<std::string> Heard(const std::string& node) const {
    std::vector<std::string> mine;
    for (const std::string& line : *journal)
      if (line.rfind(node + ":", 0) == 0) mine.push_back(line.substr(node.size() + 1));
    std::vector<std::string> out;
    // Each pass takes one run of equal lines and jumps past it. Only neighbours are folded, so
    // stays split by an end or a begin remain separate entries.
    for (std::size_t i = 0; i < mine.size();) {
      std::size_t j = i;
      while (j < mine.size() && mine[j] == mine[i]) ++j;
      out.push_back(j - i == 1 ? mine[i] : mine[i] + "*" + std::to_string(j - i));
      i = j;
    }
    return out;
  }

  PhysicsSystem& physics;
};

}  // namespace tw::test
