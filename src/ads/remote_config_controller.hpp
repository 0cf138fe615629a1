#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/data_ads_mediation_config.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

enum class RemoteTaskStatus;

/// The remote configuration values, kept in plain fields for the systems that read them: fetched once at start
/// (driven by the start-up gate) and again when the application regains focus while they are still missing. It
/// lives for the whole run, so it marks its object to survive scene loads.
class RemoteConfigController : public Component {
 public:
  /// The controller, or nullptr when none exists.
  static RemoteConfigController* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFocus(bool has_focus) override;
  std::string_view TypeName() const override { return "RemoteConfigController"; }

  /// The first attempt: dependency check, fetch, read.
  void Init();
  /// A later attempt: dependency check, fetch, read again, then reconfigure the ads hub.
  void Reinit();
  void InitData() { Fetch(); }
  void Fetch();
  void ReFetch();
  /// Reads the nine keys; the first reading also marks the first attempt over.
  void RefrectProperties();
  void RefrectPropertiesAgain();

  /// The active value of `key` of the world's remote configuration service, as text; empty without a service.
  std::string GetValue(std::string_view key) const;
  bool CheckInit() const { return isInit; }
  bool CheckFetch() const { return IsFetch || !isFetching; }
  /// The controller, made on a new node of `world` when there is none.
  static RemoteConfigController* GetInstance(World& world);
  void SetDefaultValue() {}
  void LoadDefaultValue() {}
  void SaveValue() {}
  /// Logs the JSON of dataConfig ("null" while it is unset).
  void SSSSS() const;

  // Flags.
  bool IsFetch = false;
  bool isInit = false;
  bool isFetching = true;

  // Remote values; scene data may set any of them before the first fetch.
  std::string my_mediation;
  std::string ads_config;
  std::string ads_config_native;
  int banner_collab = 0;
  int value_super_impression_ads = 1;
  int value_impress_ads = 1;
  int banner_type = 0;
  int count_show_noads = 0;
  /// Bonus scale set interval, in processed fish; the fish inventory copies it when it is created.
  int count_fish_to_new_scale = 0;

  const DataAdsMediationConfig* dataConfig = nullptr;
  bool isStart = false;

 private:
  void CheckDependencies(std::function<void(bool)> on_checked);
  static inline Handle<RemoteConfigController> instance;

  void ReadKeys();
  /// Ends an attempt: clears isFetching and releases the revenue reports held during it.
  void EndFetching();
  void OnFetched(RemoteTaskStatus status, bool first);
};

}  // namespace tw
