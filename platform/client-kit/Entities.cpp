#include "client-kit/Entities.h"

#include <boost/make_shared.hpp>

namespace Sfs2X::Entities {

namespace {

using VariableMap = std::map<std::string, wire::Value>;

std::vector<std::string> merge(VariableMap& variables, const wire::Object& changes) {
    std::vector<std::string> names;
    for (const auto& [name, value] : changes.getMembers()) {
        variables[name] = value;
        names.push_back(name);
    }
    return names;
}

template <typename Variable>
boost::shared_ptr<Variable> lookUp(const VariableMap& variables, const std::string& name) {
    const auto entry = variables.find(name);
    return entry == variables.end() ? nullptr : boost::make_shared<Variable>(name, entry->second);
}

} // namespace

User::User(const wire::Object& description, bool self)
    : id_(description["id"].asInt()), name_(description["name"].asText()), self_(self),
      playerId_(description["seat"].asInt()) {
    ApplyVariables(description["variables"].asObject());
}

boost::shared_ptr<Variables::UserVariable> User::GetVariable(const std::string& name) const {
    return lookUp<Variables::UserVariable>(variables_, name);
}

std::vector<std::string> User::ApplyVariables(const wire::Object& variables) {
    return merge(variables_, variables);
}

Room::Room(const wire::Object& description)
    : id_(description["id"].asInt()), name_(description["name"].asText()),
      group_(description["group"].asText()), game_(description["game"].asBool()) {
    ApplyVariables(description["variables"].asObject());
    ApplyState(description);
}

boost::shared_ptr<Variables::RoomVariable> Room::GetVariable(const std::string& name) const {
    return lookUp<Variables::RoomVariable>(variables_, name);
}

void Room::ApplyState(const wire::Object& description) {
    userCount_ = description["userCount"].asInt();
    locked_ = description["locked"].asBool();
}

std::vector<std::string> Room::ApplyVariables(const wire::Object& variables) {
    return merge(variables_, variables);
}

} // namespace Sfs2X::Entities
