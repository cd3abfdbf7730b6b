/*
 * Builds the keys and texts of a hit and merges its parts into one flat map. Product fields are
 * stored under short names and get their full key in build, from a prefix that flatten derives
 * from their position.
 */
#include "plugin-layer/HitParameters.h"

#include "engine/core/Format.h"

namespace kelvarin::plugin::analytics {

std::string makeKey(const std::string& name) {
    return '&' + name;
}

std::string makeKey(const std::string& name, unsigned index) {
    return makeKey(name) + std::to_string(index);
}

std::string makeImpressionListKey(unsigned listIndex) {
    return makeKey("il", listIndex) + "nm";
}

std::string floatToString(float value) {
    // So 3.0f becomes 3, and 1234567 becomes 1.23457e+06.
    return engine::format("%g", value);
}

void mergeParameters(StringMap& target, const StringMap& source) {
    for (const auto& [key, value] : source) {
        target[key] = value;
    }
}

Product& Product::set(const std::string& field, const std::string& value) {
    fields_[field] = value;
    return *this;
}

StringMap Product::build(const std::string& prefix) const {
    StringMap parameters;
    for (const auto& [field, value] : fields_) {
        parameters[prefix + field] = value;
    }
    return parameters;
}

StringMap Product::build(unsigned index) const {
    return build(makeKey("pr", index));
}

StringMap Product::build(unsigned listIndex, unsigned index) const {
    // List 1, product 2 gives the prefix &il1pi2, so the name field becomes &il1pi2nm.
    return build(makeKey("il", listIndex) + "pi" + std::to_string(index));
}

ProductAction& ProductAction::set(const std::string& key, const std::string& value) {
    parameters_[key] = value;
    return *this;
}

StringMap HitParameters::flatten() const {
    StringMap hit = plain;
    for (unsigned index = 0; const Product& product : products) {
        // Numbers start at 1, so the index is raised before use: the first product's id is &pr1id.
        mergeParameters(hit, product.build(++index));
    }
    if (productAction) {
        mergeParameters(hit, productAction->build());
    }
    for (unsigned listIndex = 0; const auto& [listName, list] : impressions) {
        // This line also advances listIndex, so it must stay ahead of the loop that reuses the
        // number.
        hit[makeImpressionListKey(++listIndex)] = listName;
        for (unsigned index = 0; const Product& product : list) {
            mergeParameters(hit, product.build(listIndex, ++index));
        }
    }
    return hit;
}

} // namespace kelvarin::plugin::analytics
