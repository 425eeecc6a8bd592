#pragma once
// On stderr the log writes a warning, error, assert or exception that repeats word for word (same kind
// and context) once, then again at its 10th, 100th, 1000th … time with the count, so a fault hit every
// frame can't flood the output. Listeners and captures still get every line. Each new engine starts
// counting afresh through this call.
namespace engine {

void ForgetRepeatedLogLines();

}  // namespace engine
