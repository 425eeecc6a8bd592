/*
 * Declares the call that registers the remote-configuration binder's class.
 */
#pragma once
namespace VelkorTools::EasyRemoteConfigs {

void RegisterTypes();

}  // namespace VelkorTools::EasyRemoteConfigs
