/*
 * Collects the parts of an analytics hit through chained calls and flattens them into one map at
 * the end. Each concrete builder sets its hit type on construction, and the setters for single
 * values write a key through set. Products and impressions are kept as objects instead, since
 * their keys depend on their place in the hit. Setters may come in any order before build, but
 * products are numbered as they were added and a repeated key keeps its last value.
 */
#pragma once

#include "plugin-layer/HitParameters.h"

/// One builder for each type of analytics hit. A hit is a flat map from parameter key to text.
namespace kelvarin::plugin::analytics::HitBuilders {

/// What every builder can do. T is the builder itself, so that calls chain.
template <class T>
class Internal {
public:
    T& set(const std::string& key, const std::string& value) {
        parameters_.plain[key] = value;
        return self();
    }
    T& setHitType(const std::string& type) { return set("&t", type); }
    T& setCustomDimension(unsigned index, const std::string& value) {
        // Index 1 gives the key &cd1, which is apart from the plain &cd of the screen name.
        return set(makeKey("cd", index), value);
    }
    T& setCustomMetric(unsigned index, float value) {
        return set(makeKey("cm", index), floatToString(value));
    }

    T& addProduct(const Product& product) {
        parameters_.products.push_back(product);
        return self();
    }
    T& addImpression(const Product& product, const std::string& listName) {
        // The first product for a name creates its list. Lists are numbered in the sort order of
        // their names, not as added: with lists a and b, b is number 2 even if it was filled
        // first.
        parameters_.impressions[listName].push_back(product);
        return self();
    }
    T& setProductAction(const ProductAction& action) {
        // Replaces an earlier action whole, with no merging of their parameters.
        parameters_.productAction = action;
        return self();
    }

    // Leaves the builder unchanged, so it can be extended and built again.
    StringMap build() const { return parameters_.flatten(); }

private:
    // Valid only if T is the class that derives from this base; a builder that names another class
    // there has undefined behaviour.
    T& self() { return static_cast<T&>(*this); }

    HitParameters parameters_;
};

class ScreenViewBuilder : public Internal<ScreenViewBuilder> {
public:
    ScreenViewBuilder() { setHitType("screenview"); }
};

class ExceptionBuilder : public Internal<ExceptionBuilder> {
public:
    ExceptionBuilder() { setHitType("exception"); }

    ExceptionBuilder& setDescription(const std::string& text) { return set("&exd", text); }
    ExceptionBuilder& setFatal(bool fatal) { return set("&exf", fatal ? "1" : "0"); }
};

class TimingBuilder : public Internal<TimingBuilder> {
public:
    TimingBuilder() { setHitType("timing"); }
    TimingBuilder(const std::string& category, const std::string& variable, int value)
        : TimingBuilder() {
        setCategory(category).setVariable(variable).setValue(value);
    }

    TimingBuilder& setCategory(const std::string& category) { return set("&utc", category); }
    TimingBuilder& setVariable(const std::string& variable) { return set("&utv", variable); }
    TimingBuilder& setValue(int value) { return set("&utt", std::to_string(value)); }
    TimingBuilder& setLabel(const std::string& label) { return set("&utl", label); }
};

class SocialBuilder : public Internal<SocialBuilder> {
public:
    SocialBuilder() { setHitType("social"); }

    SocialBuilder& setNetwork(const std::string& network) { return set("&sn", network); }
    SocialBuilder& setAction(const std::string& action) { return set("&sa", action); }
    SocialBuilder& setTarget(const std::string& target) { return set("&st", target); }
};

class EventBuilder : public Internal<EventBuilder> {
public:
    EventBuilder() { setHitType("event"); }
    EventBuilder(const std::string& category, const std::string& action) : EventBuilder() {
        setCategory(category).setAction(action);
    }

    EventBuilder& setCategory(const std::string& category) { return set("&ec", category); }
    EventBuilder& setAction(const std::string& action) { return set("&ea", action); }
    EventBuilder& setLabel(const std::string& label) { return set("&el", label); }
    EventBuilder& setValue(int value) { return set("&ev", std::to_string(value)); }
};

} // namespace kelvarin::plugin::analytics::HitBuilders
