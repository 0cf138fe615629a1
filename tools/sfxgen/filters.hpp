// Filters the generator shapes noise and tones with. Each keeps its own state and processes one sample a call.
#pragma once

#include <cstddef>
#include <vector>

namespace sfx {

// Zero-delay state-variable filter: stable at any cutoff, so cutoffs can be swept every sample.
class Svf {
 public:
  struct Out {
    double low;
    double band;
    double high;
  };
  Svf(double cutoff_hz, double q) { set(cutoff_hz, q); }
  void set(double cutoff_hz, double q);
  Out process(double x);

 private:
  double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

class OnePoleLowpass {
 public:
  explicit OnePoleLowpass(double cutoff_hz) { set(cutoff_hz); }
  void set(double cutoff_hz);
  double process(double x);

 private:
  double a_ = 1.0, y_ = 0.0;
};

class OnePoleHighpass {
 public:
  explicit OnePoleHighpass(double cutoff_hz) : low_(cutoff_hz) {}
  double process(double x) { return x - low_.process(x); }

 private:
  OnePoleLowpass low_;
};

// Small mono room (parallel damped combs into series allpasses) that gives the music its sense of space.
class Reverb {
 public:
  Reverb(double room, double damping);
  double process(double x);

 private:
  struct Comb {
    std::vector<double> line;
    std::size_t pos = 0;
    double store = 0.0;
  };
  struct Allpass {
    std::vector<double> line;
    std::size_t pos = 0;
  };
  double feedback_, damping_;
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};

}  // namespace sfx
