#pragma once
// StoreBase: the common base of datastores, data assets holding a list of elements (Store<T>).
#include "engine/reflect/DataAsset.h"

namespace VelkorTools::Core::DesignPatterns::Datastores {

class StoreBase : public engine::DataAsset {};

}  // namespace VelkorTools::Core::DesignPatterns::Datastores
