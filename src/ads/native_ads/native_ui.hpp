#pragma once

#include <memory>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/services/native_ad_service.hpp"

namespace tw {

class Image;
class Text;

/// A panel that shows one native ad of the loader: headline, body, call to action, the ad-choices logo and the
/// main picture. Closing it (Deactive, or its object going away) lets the hub's loader replace an ad that has
/// outlived its lifetime, when checkEndNAtive is set.
class NativeUI : public Component {
 public:
  static constexpr const char* kDefaultCallToAction = "GET IT!";
  static constexpr Vec2 kLogoBox{40, 40};
  static constexpr Vec2 kImageBox{730, 400};

  std::string_view TypeName() const override { return "NativeUI"; }
  void OnDestroy() override { Deactive(); }

  void Init(std::shared_ptr<NativeAd> ad);
  void Deactive();

  /// The largest size of a `width` x `height` picture that fits `box` with its aspect kept; a picture without a
  /// size takes the whole box.
  static Vec2 FitInBox(int width, int height, Vec2 box);

  // Editor data.
  Handle<Image> adChoice;
  Handle<Image> img;
  Handle<Text> txtTitle;
  Handle<Text> txtDes;
  Handle<Text> txtCallToAction;
  bool checkEndNAtive = false;

  std::shared_ptr<NativeAd> nativeAd;
};

}  // namespace tw
