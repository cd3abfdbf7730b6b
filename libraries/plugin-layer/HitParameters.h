#pragma once

#include "plugins/Peer.h"

#include <optional>

/// The parts of an analytics hit: keys, numbers, products and product actions.
namespace kelvarin::plugin::analytics {

using plugins::StringMap;

std::string makeKey(const std::string& name);
std::string makeKey(const std::string& name, unsigned index);
std::string makeImpressionListKey(unsigned listIndex);

/// Six significant digits, in every locale.
std::string floatToString(float value);

/// Where both have a key, the source wins.
void mergeParameters(StringMap& target, const StringMap& source);

/// Something for sale. Its keys get their prefix from its place in a hit.
class Product {
public:
    Product& setId(const std::string& id) { return set("id", id); }
    Product& setName(const std::string& name) { return set("nm", name); }
    Product& setCategory(const std::string& category) { return set("ca", category); }
    Product& setPrice(float price) { return set("pr", floatToString(price)); }

    StringMap build(const std::string& prefix) const;
    /// As one of the hit's products.
    StringMap build(unsigned index) const;
    /// As a member of an impression list.
    StringMap build(unsigned listIndex, unsigned index) const;

private:
    Product& set(const std::string& field, const std::string& value);

    StringMap fields_;
};

/// What the player did with the products of a hit.
class ProductAction {
public:
    static inline const std::string ActionAdd = "add";
    static inline const std::string ActionCheckout = "checkout";
    static inline const std::string ActionClick = "click";
    static inline const std::string ActionDetail = "detail";
    static inline const std::string ActionPurchase = "purchase";

    explicit ProductAction(const std::string& action) { set("&pa", action); }

    ProductAction& setProductActionList(const std::string& list) { return set("&pal", list); }
    ProductAction& setProductListSource(const std::string& source) { return set("&pls", source); }
    ProductAction& setTransactionId(const std::string& id) { return set("&ti", id); }
    ProductAction& setTransactionRevenue(float sum) { return set("&tr", floatToString(sum)); }

    StringMap build() const { return parameters_; }

private:
    ProductAction& set(const std::string& key, const std::string& value);

    StringMap parameters_;
};

/// Everything that a builder collects.
struct HitParameters {
    /// One map, in which products, the action and impressions win over plain parameters.
    StringMap flatten() const;

    StringMap plain;
    std::optional<ProductAction> productAction;
    std::vector<Product> products;
    std::map<std::string, std::vector<Product>> impressions;
};

} // namespace kelvarin::plugin::analytics
