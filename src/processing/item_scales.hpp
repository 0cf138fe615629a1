#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "processing/processing_enums.hpp"

namespace tw {

class ScaleHealth;

/// One scale set of a fish on the cutting board: its kind and its scales, in authoring order.
class ItemScales : public Component {
 public:
  std::string_view TypeName() const override { return "ItemScales"; }

  ScaleType Scale_type() const { return scale_type; }
  const std::vector<Handle<ScaleHealth>>& List_scale() const { return list_scale; }

  ScaleType scale_type = ScaleType::scale;
  std::vector<Handle<ScaleHealth>> list_scale;
};

}  // namespace tw
