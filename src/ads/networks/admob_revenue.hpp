#pragma once

#include "platform/services/ad_network_types.hpp"

namespace tw {

/// The revenue an AdMob paid event reports: its micros over a million, worked out in single precision as the
/// AdMob side has always reported it, so every AdMob format gives the same figure for the same paid value.
inline double AdmobRevenue(const AdPaidValue& value) {
  return static_cast<double>(static_cast<float>(value.value_micros) / 1000000.0f);
}

}  // namespace tw
