/*
 * Each setter replaces one component of an offset and writes the other back as read, so setting
 * one edge leaves the other three insets alone and the calls need no order.
 */
#include "VelkorTools/Core/Extensions/RectTransformX.h"

namespace VelkorTools::Core::Extensions {

void RectTransformX::SetLeft(engine::RectTransform& rt, float left) {
  rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void RectTransformX::SetRight(engine::RectTransform& rt, float right) {
  rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void RectTransformX::SetTop(engine::RectTransform& rt, float top) {
  rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

void RectTransformX::SetBottom(engine::RectTransform& rt, float bottom) {
  rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

}  // namespace VelkorTools::Core::Extensions
