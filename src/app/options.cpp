/*
 * Turns the program's arguments into an options record, or into an error text at the first
 * argument it cannot use. One pass walks the list: flags set a boolean, while the other options
 * take the argument after them through a shared lambda that moves the loop index. Numbers go
 * through one strict helper, which the window size uses for both sides. Options read before a
 * failure stay in the result, so a caller has to look at the error first.
 */
#include "app/options.hpp"

#include <charconv>

namespace tw::app {
namespace {

// Accepts digits only, with no sign, space or trailing text, and fails when the number overflows
// 64 bits. The output counts only on true: "12px" stores 12 and still returns false, because
// parsing stopped before the end.
bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "WxH", each side a whole number of pixels from 64 to 8192.
bool ParseWindow(const std::string& text, WindowSize& out) {
  // Splits at the first lower-case x, so "540x960" gives 540 and 960, while "540x960x2" fails
  // because "960x2" is not all digits.
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  std::uint64_t w, h;
  if (!ParseUnsigned(text.substr(0, x), w) || !ParseUnsigned(text.substr(x + 1), h)) return false;
  constexpr std::uint64_t kMin = 64, kMax = 8192;
  // The range is checked on the 64-bit values, so the casts to int below cannot lose anything.
  if (w < kMin || w > kMax || h < kMin || h > kMax) return false;
  out = {static_cast<int>(w), static_cast<int>(h)};
  return true;
}

}  // namespace

const char* Usage() {
  return "usage: tidewharf [--data-dir DIR] [--remote-config FILE|URL] [--seed N] [--ads demo|scripted-fill|no-fill]\n"
         "                 [--headless] [--frames N] [--input-script FILE] [--screenshot FILE@FRAME ...]\n"
         "                 [--window WIDTHxHEIGHT] [--draw-every-frame]\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      // Moves the caller's loop index past the value, so it is not read again as an option.
      // Whatever follows is taken, even text that starts with dashes.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--draw-every-frame") {
      o.draw_every_frame = true;
    } else if (a == "--data-dir") {
      if (!value(o.data_dir)) return r;
    } else if (a == "--remote-config") {
      if (!value(o.remote_config)) return r;
    } else if (a == "--input-script") {
      if (!value(o.input_script)) return r;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      std::uint64_t n;
      if (!ParseUnsigned(v, n)) {
        r.error = "--seed takes a whole number, not '" + v + "'";
        return r;
      }
      o.seed = n;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      std::uint64_t n;
      if (!ParseUnsigned(v, n)) {
        r.error = "--frames takes a whole number, not '" + v + "'";
        return r;
      }
      o.frames = n;
    } else if (a == "--ads") {
      if (!value(v)) return r;
      if (v == "demo")
        o.ads = AdsMode::Demo;
      else if (v == "scripted-fill")
        o.ads = AdsMode::ScriptedFill;
      else if (v == "no-fill")
        o.ads = AdsMode::NoFill;
      else {
        r.error = "--ads takes demo, scripted-fill or no-fill, not '" + v + "'";
        return r;
      }
    } else if (a == "--window") {
      if (!value(v)) return r;
      WindowSize size;
      if (!ParseWindow(v, size)) {
        r.error = "--window takes WIDTHxHEIGHT in pixels from 64 to 8192, not '" + v + "'";
        return r;
      }
      o.window = size;
    } else if (a == "--screenshot") {
      if (!value(v)) return r;
      auto at = v.rfind('@');
      std::uint64_t frame;
      if (at == std::string::npos || at == 0 || !ParseUnsigned(v.substr(at + 1), frame)) {
        r.error = "--screenshot takes FILE@FRAME, not '" + v + "'";
        return r;
      }
      // Repeating this option adds another request; for the other options that take a value, the
      // last one given wins.
      o.screenshots.push_back({v.substr(0, at), frame});
    } else {
      r.error = "unknown argument '" + a + "'";
      return r;
    }
  }
  return r;
}

}  // namespace tw::app
