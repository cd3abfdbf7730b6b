#pragma once

#include <string>
#include <vector>

namespace vorlisk {

class Definition;

/// One thing that a chest may hold.
class ChestItem {
public:
    enum class Type { Gold = 0, Character = 1 };

    ChestItem(Type type, int value, int weight) : type_(type), value_(value), weight_(weight) {}

    Type getType() const { return type_; }
    int getGold() const;
    /// The character's id.
    int getId() const;
    int getWeight() const { return weight_; }

private:
    Type type_;
    int value_;
    int weight_;
};

/// A chest, as its definition file gives it. It holds at least one gold item.
class Chest {
public:
    /// The three chests' names, which select their rules.
    static constexpr const char* Free = "free";
    static constexpr const char* Winner = "win";
    static constexpr const char* Luxury = "lux";

    explicit Chest(const Definition& definition);

    int getType() const { return type_; }
    const std::string& getName() const { return name_; }
    const std::string& getFullName() const { return fullName_; }
    /// The gold items and then the characters, as the file lists them.
    const std::vector<ChestItem>& getItems() const { return items_; }
    /// By ascending amount.
    std::vector<ChestItem> getMoneyItems() const;
    /// By ascending id.
    std::vector<ChestItem> getCharacterItems() const;

private:
    int type_;
    std::string name_;
    std::string fullName_;
    std::vector<ChestItem> items_;
};

} // namespace vorlisk
