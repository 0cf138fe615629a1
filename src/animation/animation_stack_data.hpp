#pragma once

#include <string>
#include <vector>

#include "platform/json/json_record.hpp"

namespace tw {

/// The authored animation of one entity, as stored in assets/data/animation/<entity>.json (docs/content.md).
struct ConditionData {
  std::string name;
  bool value = true;
};

struct BlockData {
  std::string animation;  // the clip (or group) name; empty is an authoring fault reported when the block runs
  std::string handler;    // a handler id of this file; empty: the master's default handler
  bool playTillInterrupt = false;
  ConditionData interruptCondition;
};

struct StateData {
  std::string name;
  ConditionData playCondition;
  std::vector<BlockData> blocks;
};

struct GroupEntryData {
  std::string animation;
  std::string handler;
};

struct GroupData {
  std::string name;
  std::vector<GroupEntryData> animations;
};

/// A handler component to place: "entity" (plays clips on the node's animator), "concurrent" or "sequential".
struct HandlerData {
  std::string id;
  std::string type;
  std::string node;  // path below the entity's root; empty: the root itself
  bool liveTesting = false;
  std::vector<GroupData> groups;
};

struct OverrideSetData {
  std::string key;
  std::vector<StateData> states;
};

struct AnimationStackData {
  std::vector<HandlerData> handlers;  // the first one on the root is the master's default handler
  std::vector<StateData> states;      // highest priority first; the last is the fallback
  std::vector<OverrideSetData> overrideSets;
};

}  // namespace tw

template <>
struct tw::JsonFields<tw::ConditionData> {
  static void Describe(JsonRecord<ConditionData>& r) {
    r.Field("name", &ConditionData::name).Field("value", &ConditionData::value);
  }
};
template <>
struct tw::JsonFields<tw::BlockData> {
  static void Describe(JsonRecord<BlockData>& r) {
    r.Field("animation", &BlockData::animation)
        .Field("handler", &BlockData::handler)
        .Field("playTillInterrupt", &BlockData::playTillInterrupt)
        .Field("interruptCondition", &BlockData::interruptCondition);
  }
};
template <>
struct tw::JsonFields<tw::StateData> {
  static void Describe(JsonRecord<StateData>& r) {
    r.Field("name", &StateData::name)
        .Field("playCondition", &StateData::playCondition)
        .Field("blocks", &StateData::blocks);
  }
};
template <>
struct tw::JsonFields<tw::GroupEntryData> {
  static void Describe(JsonRecord<GroupEntryData>& r) {
    r.Field("animation", &GroupEntryData::animation).Field("handler", &GroupEntryData::handler);
  }
};
template <>
struct tw::JsonFields<tw::GroupData> {
  static void Describe(JsonRecord<GroupData>& r) {
    r.Field("name", &GroupData::name).Field("animations", &GroupData::animations);
  }
};
template <>
struct tw::JsonFields<tw::HandlerData> {
  static void Describe(JsonRecord<HandlerData>& r) {
    r.Field("id", &HandlerData::id)
        .Field("type", &HandlerData::type)
        .Field("node", &HandlerData::node)
        .Field("liveTesting", &HandlerData::liveTesting)
        .Field("groups", &HandlerData::groups);
  }
};
template <>
struct tw::JsonFields<tw::OverrideSetData> {
  static void Describe(JsonRecord<OverrideSetData>& r) {
    r.Field("key", &OverrideSetData::key).Field("states", &OverrideSetData::states);
  }
};
template <>
struct tw::JsonFields<tw::AnimationStackData> {
  static void Describe(JsonRecord<AnimationStackData>& r) {
    r.Field("handlers", &AnimationStackData::handlers)
        .Field("states", &AnimationStackData::states)
        .Field("overrideSets", &AnimationStackData::overrideSets);
  }
};
