#pragma once

namespace tw {

/// Seconds before the next try after `failures` failed loads in a row: 2, 4, 8, 16, 32, then 64 for every
/// further failure, so a network that is down is asked about once a minute.
double BackoffSeconds(int failures);

/// The pause between two floors of an AdMob list. The remote value may be absent (0), negative or not a number;
/// asking again at once would send a request every frame while offline, so those take the first back-off step.
float FloorStepDelay(float remote_seconds);

/// The extra pause before an exhausted waterfall starts again; unusable remote values mean no extra pause (the
/// step delay still paces the walk).
float WaterfallReloadDelay(float remote_seconds);

}  // namespace tw
