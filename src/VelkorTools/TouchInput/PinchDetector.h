#pragma once
// Pinch and turn of two fingers between the previous frame and this one, from the engine's touch list.
// The results are reset at every calculation.
namespace VelkorTools::TouchInput {

class PinchDetector {
 public:
  static constexpr float pinchTurnRatio = 1.5707964f;  // π/2
  static constexpr float minTurnAngle = 0.1f;          // degrees
  static constexpr float minPinchDistance = 0.1f;      // pixels

  // Needs exactly two touches, one of them moved; otherwise every result stays 0.
  static void CalculatePinch();

  static inline float turnAngleDelta = 0.0f;
  static inline float turnAngle = 0.0f;
  static inline float pinchDistanceDelta = 0.0f;
  static inline float pinchDistance = 0.0f;
};

}  // namespace VelkorTools::TouchInput
