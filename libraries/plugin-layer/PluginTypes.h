/*
 * Lists the plugins of each kind as an enum of codes, and ties the enum to two things through
 * PluginTypes: the name of the kind, and a table from code to registered name.
 * KelvarinPluginManager searches the table that belongs to the enum's type, so Facebook can be a
 * member of several kinds without a clash.
 */
#pragma once

#include <map>
#include <string>

namespace kelvarin::plugin {

enum class AnalyticsPluginType { Flurry, Google };
enum class AdsPluginType { Colony, Admob, Chartboost, Facebook, Flurry, Vungle, Unity };
enum class BaaSPluginType { Baasbox, Parse };
enum class DataPluginType { GooglePlay };
enum class SocialPluginType { Facebook, GameCenter, GooglePlay };
enum class UserPluginType { Facebook, GameCenter, GooglePlay, GooglePlus, GoogleSignIn };
enum class SharePluginType { Facebook, GooglePlus };

/// One kind of plugin, and the names by which the framework knows its members.
template <class Type>
struct PluginTypes {
    // There is no general value, so a new kind needs its own specialization below, or using its
    // name fails to link.
    static const char* const name;
    /// Filled by KelvarinPluginManager. Never destroyed: services unload as the process ends.
    static inline auto& registeredPlugins = *new std::map<Type, std::string>;
};

template <>
inline const char* const PluginTypes<AnalyticsPluginType>::name = "PLUGIN_TYPE(Analytics)";
template <>
inline const char* const PluginTypes<AdsPluginType>::name = "PLUGIN_TYPE(Ads)";
template <>
inline const char* const PluginTypes<BaaSPluginType>::name = "PLUGIN_TYPE(BaaS)";
template <>
inline const char* const PluginTypes<DataPluginType>::name = "PLUGIN_TYPE(Data)";
template <>
inline const char* const PluginTypes<SocialPluginType>::name = "PLUGIN_TYPE(Social)";
template <>
inline const char* const PluginTypes<UserPluginType>::name = "PLUGIN_TYPE(User)";
template <>
inline const char* const PluginTypes<SharePluginType>::name = "PLUGIN_TYPE(Share)";

} // namespace kelvarin::plugin
