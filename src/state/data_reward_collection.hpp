#pragma once

namespace tw {

template <class T>
struct JsonFields;

/// One milestone of the collection's star bar: the stars needed to reach it and the money its chest pays.
class DataRewardCollection {
 public:
  DataRewardCollection() = default;
  DataRewardCollection(int count_star, float reward_money) : count_star_(count_star), reward_money_(reward_money) {}

  int Count_star() const { return count_star_; }
  void SetCount_star(int value) { count_star_ = value; }
  float Reward_money() const { return reward_money_; }
  void SetReward_money(float value) { reward_money_ = value; }

 private:
  friend struct JsonFields<DataRewardCollection>;
  int count_star_ = 0;
  float reward_money_ = 0;
};

}  // namespace tw
