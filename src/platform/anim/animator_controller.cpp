/*
 * Reads animator controllers from JSON and turns them into the checked, index-based form that
 * Animator plays. Text is first read into the plain anim_file structs through their JsonFields
 * descriptions, then Convert validates it state by state and builds the AnimatorController,
 * stopping at the first failure with the path of the faulty entry. LoadNamedAnimatorController
 * sits on top: it restricts the name, builds the file path and shares each loaded controller
 * through a cache guarded by a mutex. Failures come back as a null controller with an error text.
 */
#include "platform/anim/animator_controller.hpp"

#include <map>
#include <mutex>

#include "platform/json/data_checker.hpp"
#include "platform/json/json_data_file.hpp"
#include "platform/json/number_text.hpp"

namespace tw {
namespace anim_file {

// The file's shape, read with the project's JSON rules; checked and turned into an AnimatorController below.
struct Frame {
  float time = 0;
  std::string sprite;
};
// Serves both position and scale keys.
struct VecKey {
  float time = 0;
  float x = 0;
  float y = 0;
};
struct FloatKey {
  float time = 0;
  float value = 0;
};
// The name is matched at run time against the operations registered on the animator's node, so a
// wrong one is not noticed while loading.
struct Event {
  float time = 0;
  std::string name;
};
// Here `to` is still a state name; ConvertTransitions turns it into an index. An empty trigger
// means that the transition is taken when the clip ends.
struct Transition {
  std::string trigger;
  std::string to;
};
struct State {
  std::string name;
  // In seconds, and the upper limit for every time in the lists below. Convert refuses the default
  // of 0.
  float length = 0;
  bool loop = false;
  std::vector<Frame> frames;
  std::vector<VecKey> position_keys;
  std::vector<FloatKey> rotation_keys;
  std::vector<VecKey> scale_keys;
  std::vector<Event> events;
  std::vector<Transition> transitions;
};
struct Controller {
  std::string name;
  // May stay empty; a name given here must be that of a state.
  std::string default_state;
  std::vector<State> states;
  std::vector<Transition> any_state_transitions;
};

}  // namespace anim_file

// These specialisations tie each JSON name to a member. The strings are the file format: changing
// one breaks existing files, while a member can be renamed freely.
template <>
struct JsonFields<anim_file::Frame> {
  static void Describe(JsonRecord<anim_file::Frame>& r) {
    r.Field("time", &anim_file::Frame::time).Field("sprite", &anim_file::Frame::sprite).ExactNames();
  }
};
template <>
struct JsonFields<anim_file::VecKey> {
  static void Describe(JsonRecord<anim_file::VecKey>& r) {
    r.Field("time", &anim_file::VecKey::time).Field("x", &anim_file::VecKey::x).Field("y", &anim_file::VecKey::y);
    r.ExactNames();
  }
};
template <>
struct JsonFields<anim_file::FloatKey> {
  static void Describe(JsonRecord<anim_file::FloatKey>& r) {
    r.Field("time", &anim_file::FloatKey::time).Field("value", &anim_file::FloatKey::value).ExactNames();
  }
};
template <>
struct JsonFields<anim_file::Event> {
  static void Describe(JsonRecord<anim_file::Event>& r) {
    r.Field("time", &anim_file::Event::time).Field("name", &anim_file::Event::name).ExactNames();
  }
};
template <>
struct JsonFields<anim_file::Transition> {
  static void Describe(JsonRecord<anim_file::Transition>& r) {
    r.Field("trigger", &anim_file::Transition::trigger).Field("to", &anim_file::Transition::to).ExactNames();
  }
};
// The element types are described before this one, because a specialisation must be declared
// before anything uses it.
template <>
struct JsonFields<anim_file::State> {
  static void Describe(JsonRecord<anim_file::State>& r) {
    using S = anim_file::State;
    r.Field("name", &S::name)
        .Field("length", &S::length)
        .Field("loop", &S::loop)
        .Field("frames", &S::frames)
        .Field("position_keys", &S::position_keys)
        .Field("rotation_keys", &S::rotation_keys)
        .Field("scale_keys", &S::scale_keys)
        .Field("events", &S::events)
        .Field("transitions", &S::transitions)
        .ExactNames();
  }
};
template <>
struct JsonFields<anim_file::Controller> {
  static void Describe(JsonRecord<anim_file::Controller>& r) {
    using C = anim_file::Controller;
    r.Field("name", &C::name)
        .Field("default_state", &C::default_state)
        .Field("states", &C::states)
        .Field("any_state_transitions", &C::any_state_transitions)
        .ExactNames();
  }
};

namespace {

// Builds the paths used in error texts: At("states", 2) gives "states[2]", and nested calls give
// "states[2].frames[0]".
std::string At(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i) + "]"; }

template <class T>
bool CheckTimes(const std::vector<T>& items, const std::string& path, float length, DataChecker& check) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    float t = items[i].time;
    // Written as a negated range so that NaN, for which every comparison is false, is refused too.
    // Both 0 and the full length are allowed.
    if (!(t >= 0 && t <= length))
      return check.Fail(At(path, i) + ".time",
                        FormatFloat(t) + " is outside the clip (0 to " + FormatFloat(length) + ")");
    // Equal times pass. The order matters because sampling and event firing both stop at the first
    // entry that lies beyond the wanted time.
    if (i > 0 && t < items[i - 1].time) return check.Fail(At(path, i) + ".time", "not in time order");
  }
  return true;
}

bool ConvertTransitions(const std::vector<anim_file::Transition>& in, const std::string& path,
                        const anim_file::Controller& file, bool needs_trigger, bool looping,
                        std::vector<AnimationTransition>& out, DataChecker& check) {
  for (std::size_t i = 0; i < in.size(); ++i) {
    const std::string at = At(path, i);
    int to = -1;
    // Searches the file's states rather than the converted ones, so a transition may lead to a
    // state further down or to its own. The index stays right because Convert adds one state to
    // the output for each state of the file, in the same order.
    for (std::size_t s = 0; s < file.states.size(); ++s)
      if (file.states[s].name == in[i].to) to = static_cast<int>(s);
    // Tested before the failed lookup, so that an absent target is reported as missing and not as
    // an unknown state.
    if (in[i].to.empty()) return check.Fail(at + ".to", "missing");
    if (to < 0) return check.Fail(at + ".to", "no state is called '" + in[i].to + "'");
    // Any-state transitions are only looked at when triggers are checked, so one without a trigger
    // could never be taken.
    if (in[i].trigger.empty() && needs_trigger) return check.Fail(at + ".trigger", "missing");
    if (in[i].trigger.empty() && looping)
      return check.Fail(at + ".trigger", "missing: a looping clip never ends, so it needs a trigger to leave");
    out.push_back({in[i].trigger, to});
  }
  return true;
}

bool Convert(const anim_file::Controller& file, const std::string& source, AnimatorController& out,
             DataChecker& check) {
  // A file without a name is called after its source: "anim/cat.json" gives "cat".
  out.name = file.name.empty() ? std::filesystem::path(source).stem().string() : file.name;
  if (file.states.empty()) return check.Fail("states", "no states");
  for (std::size_t s = 0; s < file.states.size(); ++s) {
    const anim_file::State& in = file.states[s];
    const std::string at = At("states", s);
    if (in.name.empty()) return check.Fail(at + ".name", "missing");
    // Names have to be unique, since transitions, the default state and Play all find a state by
    // its name.
    for (std::size_t earlier = 0; earlier < s; ++earlier)
      if (file.states[earlier].name == in.name)
        return check.Fail(at + ".name", "'" + in.name + "' is also the name of " + At("states", earlier));
    // Also refuses NaN. NormalizedTime divides by the length, and a loop of length 0 would use up
    // no time in a pass.
    if (!(in.length > 0)) return check.Fail(at + ".length", "must be above 0");
    // The || chain stops at the first list that fails, so the error describes that one.
    if (!CheckTimes(in.frames, at + ".frames", in.length, check) ||
        !CheckTimes(in.position_keys, at + ".position_keys", in.length, check) ||
        !CheckTimes(in.rotation_keys, at + ".rotation_keys", in.length, check) ||
        !CheckTimes(in.scale_keys, at + ".scale_keys", in.length, check) ||
        !CheckTimes(in.events, at + ".events", in.length, check))
      return false;

    ControllerState state;
    state.name = in.name;
    state.length = in.length;
    state.loop = in.loop;
    for (std::size_t f = 0; f < in.frames.size(); ++f) {
      if (in.frames[f].sprite.empty()) return check.Fail(At(at + ".frames", f) + ".sprite", "missing");
      // The path is kept beside the loaded sprite.
      state.frames.push_back({in.frames[f].time, in.frames[f].sprite, Sprite::Load(in.frames[f].sprite)});
    }
    for (const auto& k : in.position_keys) state.position_keys.push_back({k.time, {k.x, k.y}});
    for (const auto& k : in.rotation_keys) state.rotation_keys.push_back({k.time, k.value});
    for (const auto& k : in.scale_keys) state.scale_keys.push_back({k.time, {k.x, k.y}});
    for (std::size_t e = 0; e < in.events.size(); ++e) {
      if (in.events[e].name.empty()) return check.Fail(At(at + ".events", e) + ".name", "missing");
      state.events.push_back({in.events[e].time, in.events[e].name});
    }
    // A triggerless transition is accepted here unless the clip loops.
    if (!ConvertTransitions(in.transitions, at + ".transitions", file, false, in.loop, state.transitions, check))
      return false;
    out.states.push_back(std::move(state));
  }
  if (!ConvertTransitions(file.any_state_transitions, "any_state_transitions", file, true, false,
                          out.any_state_transitions, check))
    return false;
  // Resolved last, when out.states is complete. An omitted name leaves default_state at the value
  // AnimatorController starts with.
  if (!file.default_state.empty()) {
    out.default_state = out.FindState(file.default_state);
    if (out.default_state < 0) return check.Fail("default_state", "no state is called '" + file.default_state + "'");
  }
  return true;
}

}  // namespace

int AnimatorController::FindState(std::string_view state_name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state_name) return static_cast<int>(i);
  // Callers test for a negative index to report an unknown name.
  return -1;
}

ControllerLoad ParseAnimatorController(std::string_view text, const std::string& source) {
  anim_file::Controller file;
  if (std::string error = ReadJsonData(text, source, file); !error.empty()) return {nullptr, error};
  // Built as a mutable object and handed out as const; if Convert fails, the half-filled
  // controller is dropped with this pointer.
  auto controller = std::make_shared<AnimatorController>();
  DataChecker check(source);
  if (!Convert(file, source, *controller, check)) return {nullptr, check.Error()};
  return {std::move(controller), {}};
}

ControllerLoad LoadAnimatorController(const std::filesystem::path& file) {
  // The read is given the JSON size limit, and its error is passed on unchanged.
  const FileText text = ReadFileText(file, kMaxJsonBytes);
  if (!text.ok) return {nullptr, text.error};
  return ParseAnimatorController(text.text, file.string());
}

ControllerLoad LoadNamedAnimatorController(const std::string& name) {
  // The name comes from content; it may only pick a file of the animation folder.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
    return {nullptr, "animator controller '" + name + "': not a plain file name"};
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  // Held during the load as well, so two threads asking for the same new name read the file once;
  // requests for other names wait meanwhile.
  std::lock_guard lock(mutex);
  // Animators that use the same name share one controller. The cache keeps it until the program
  // ends, so later edits to the file are not picked up.
  if (auto it = cache.find(name); it != cache.end()) return {it->second, {}};
  ControllerLoad load =
      LoadAnimatorController(std::filesystem::path(TW_ASSETS_DIR) / "data" / "anim" / (name + ".json"));
  // Failures are not cached, so the next request tries the file again.
  if (load.Ok()) cache.emplace(name, load.controller);
  return load;
}

}  // namespace tw
