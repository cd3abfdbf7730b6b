/*
 * Answers the commands that read or change player records. runProfileCommand finds the command in
 * a table, attempt() checks access and turns a database error into a refusal, and the handler
 * takes what it needs from a Call. A handler returns the keys of its reply, or nothing to refuse;
 * the table row alone decides whether the sender hears of either. A new command therefore needs a
 * handler and a row.
 */
#include "server/ProfileCommands.h"

#include "server/Catalogue.h"
#include "wire/Utf8.h"

#include <boost/archive/iterators/base64_from_binary.hpp>
#include <boost/archive/iterators/transform_width.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>

namespace server {

namespace {

// Results run from 0 to 2, in the codes that MatchRecord::result lists.
constexpr int HighestResult = 2;

// Holds references only, so it must not outlive the run of the command it was made for.
struct Call {
    const Options& options;
    Records& records;
    RateLimit& registrations;
    Session& sender;
    const wire::Object& params;

    // A negative number counts as 0, so -5 gives 0 and not a refusal.
    int getCount(std::string_view key) const { return std::max(params[key].asInt(), 0); }
    // Keeps the number between 0 and MaxRows, so 500 gives 100. The lower bound matters too:
    // SQLite takes a negative LIMIT as no limit.
    int getRowCount(std::string_view key) const { return std::min(getCount(key), MaxRows); }

    template <typename Field>
    void store(Field PlayerRecord::*field, const Field& value) const {
        // The whole record is read and written back in one transaction, so the other fields keep
        // their values. Throws DatabaseError when the sender has no record.
        records.updatePlayer(sender.getName(),
                             [&](PlayerRecord& player) { player.*field = value; });
    }
};

/// The keys of a reply, or nothing when the command is refused.
using Outcome = std::optional<wire::Object>;

const Outcome Refused = std::nullopt;
// An empty object is still a value, so this reports success with no keys of its own, where Refused
// reports failure.
const Outcome Done = wire::Object();

std::string encodeBase64(const std::string& text) {
    namespace iterators = boost::archive::iterators;
    using Encoder = iterators::base64_from_binary<
        iterators::transform_width<std::string::const_iterator, 6, 8>>;
    std::string encoded(Encoder(text.begin()), Encoder(text.end()));
    // Pads the text to a multiple of four characters. Four bytes leave a remainder of 1 and get
    // two signs; the outer modulo keeps a length divisible by three from getting three.
    return encoded.append((3 - text.size() % 3) % 3, '=');
}

/// What lists show of a player.
wire::Object describe(const PlayerRecord& player) {
    // Callers add to this row or overwrite its keys. The nickname goes out in Base64, the avatar
    // as it is stored, and a player without an avatar has no such key.
    wire::Object row{{"nickname", encodeBase64(player.nickname)}, {"medal", player.medal}};
    if (!player.avatar.empty()) {
        row.set("avatar", player.avatar);
    }
    return row;
}

/// A record kept by an earlier server may hold a text that no client could read.
std::string orEmpty(const std::string& text) {
    return wire::isUtf8(text) ? text : "";
}

bool isList(const wire::Value& value) {
    return value.getIf<std::string>() && value.asText().size() <= MaxListBytes;
}

Outcome getVersion(const Call& call) {
    return wire::Object{{"vercode", call.options.version}};
}

Outcome addUser(const Call& call) {
    // The session's own limit is tested first, so a session that is over it takes nothing from the
    // allowance its address shares.
    if (call.sender.countRegistration() > call.options.limits.registrations ||
        !call.registrations.take(call.sender.getAddress())) {
        return Refused;
    }
    const std::string name = call.records.addPlayer();
    call.options.log("registered " + name);
    return wire::Object{{"name", name}};
}

Outcome getUserInfo(const Call& call) {
    const auto player = call.records.findPlayer(call.sender.getName());
    if (!player) {
        return Refused;
    }
    // Starts from the row that lists show, so the nickname is in Base64 here too, while the login
    // name is plain.
    wire::Object user = describe(*player);
    user.set("id", player->id);
    user.set("name", player->name);
    user.set("pvp", player->playedPvp);
    user.set("exp", player->exp);
    user.set("maxexp", player->maxExp);
    user.set("level", player->level);
    user.set("money", player->money);
    user.set("charname", std::string(getPlayableCharacter(player->character)));
    user.set("charlist", orEmpty(player->characterList));
    user.set("chestwin", player->winningStars);
    user.set("chestlux", player->luxuryChests);
    user.set("achievelist", orEmpty(player->achievementList));
    return wire::Object{{"user", user}};
}

Outcome addMoney(const Call& call) {
    // Stays refused unless the change below is made; the record is then written back as it was.
    Outcome outcome = Refused;
    call.records.updatePlayer(call.sender.getName(), [&](PlayerRecord& player) {
        // What can still be added before the balance overflows. With 2147483600 in hand that is
        // 47, so a request for 100 adds 47, and the reply names 47.
        const int room = std::numeric_limits<int>::max() - std::max(player.money, 0);
        const int amount = std::min(call.params["amount"].asInt(), room);
        // A negative amount spends, but no more than there is: from 50, -50 leaves 0 and -60 is
        // refused.
        if (amount >= -std::max(player.money, 0)) {
            player.money += amount;
            outcome = wire::Object{{"amount", amount}};
        }
    });
    return outcome;
}

/// A count below zero is refused rather than raised, or a chest that is not there could be opened.
template <int PlayerRecord::*Counter>
Outcome setCounter(const Call& call) {
    // The amount replaces the stored count and is not added to it. As the field is a template
    // argument, each instance is a plain function whose address fits Command::run.
    const int amount = call.params["amount"].asInt();
    if (amount < 0) {
        return Refused;
    }
    call.store(Counter, amount);
    return wire::Object{{"amount", amount}};
}

Outcome setMedal(const Call& call) {
    // The number sent becomes the rating itself; nothing is added to the old one.
    call.store(&PlayerRecord::medal, call.getCount("medal"));
    return Done;
}

Outcome setExp(const Call& call) {
    call.records.updatePlayer(call.sender.getName(), [&](PlayerRecord& player) {
        // Level and experience change in one transaction, so neither is stored without the other.
        // The level is never below 1, and maxExp stays as it was.
        player.level = std::max(call.getCount("level"), 1);
        player.exp = call.getCount("exp");
    });
    return Done;
}

Outcome setPlayedPvp(const Call& call) {
    call.store(&PlayerRecord::playedPvp, call.params["pvp"].asBool());
    return Done;
}

Outcome selectCharacter(const Call& call) {
    const auto* character = call.params["characterName"].getIf<std::string>();
    if (!character || !isCharacter(*character)) {
        return Refused;
    }
    call.store(&PlayerRecord::character, *character);
    return Done;
}

Outcome setCharacterList(const Call& call) {
    const wire::Value& list = call.params["characters"];
    if (!isList(list)) {
        return Refused;
    }
    call.store(&PlayerRecord::characterList, list.asText());
    return wire::Object{{"characters", list}};
}

/// A client uploads three fields for each achievement, and reads only entries with four.
Outcome setAchievementList(const Call& call) {
    const wire::Value& list = call.params["achievelist"];
    if (!isList(list)) {
        return Refused;
    }
    std::string stored;
    std::istringstream entries(list.asText());
    // From "a,1,2;b,3;" this stores "a,1,2,0;": the first entry has two commas and gains a fourth
    // field, the second has one and is dropped. The size limit was applied to the upload, so the
    // stored text may be longer.
    for (std::string entry; std::getline(entries, entry, ';');) {
        if (std::ranges::count(entry, ',') == 2) {
            stored += entry + ",0;";
        }
    }
    call.store(&PlayerRecord::achievementList, stored);
    return Done;
}

Outcome getLeaderboard(const Call& call) {
    wire::Array rows;
    for (const PlayerRecord& player :
         call.records.getLeaderboard(call.getCount("offset"), call.getRowCount("limit"))) {
        rows.emplace_back(describe(player));
    }
    return wire::Object{{"users", rows}};
}

Outcome getRank(const Call& call) {
    // The rank is 0 when the sender has no record.
    return wire::Object{{"rank", call.records.getRank(call.sender.getName())}};
}

Outcome addMatch(const Call& call) {
    const int result = call.params["winlose"].asInt();
    // A wrong opponent or result refuses the match, while a negative medal or date is merely
    // raised to 0.
    if (!isName(call.params["opponent"]) || result < 0 || result > HighestResult) {
        return Refused;
    }
    call.records.addMatch(call.sender.getName(), {.opponent = call.params["opponent"].asText(),
                                                  .medal = call.getCount("medal"),
                                                  .result = result,
                                                  .date = call.getCount("date")});
    return Done;
}

Outcome getMatches(const Call& call) {
    wire::Array rows;
    for (const MatchRecord& match :
         call.records.getMatches(call.sender.getName(), call.getRowCount("count"))) {
        // Stands in for an opponent without a record, so that the match still gets a row with a
        // name.
        PlayerRecord stranger;
        stranger.nickname = match.opponent;
        wire::Object row = describe(call.records.findPlayer(match.opponent).value_or(stranger));
        // Replaces the rating that describe() put there, which is the opponent's present one or a
        // default, by the one noted with the match.
        row.set("medal", match.medal);
        row.set("winlose", match.result);
        rows.emplace_back(std::move(row));
    }
    return wire::Object{{"matches", rows}};
}

Outcome ignore(const Call&) {
    return Done;
}

enum class Access { Anyone, Players };
enum class Reply { None, ToSender };

struct Command {
    std::string_view name;
    Access access;
    Reply reply;
    Outcome (*run)(const Call&);
};

// Names are matched exactly, case included. Under Reply::None a refusal goes unanswered just as
// success does, and an ignored command still counts as recognised.
constexpr Command Commands[] = {
    {"vorlisk_keep_alive", Access::Anyone, Reply::None, ignore},
    {"vorlisk_version", Access::Anyone, Reply::ToSender, getVersion},
    {"vorlisk_add_user", Access::Anyone, Reply::ToSender, addUser},
    {"vorlisk_user_info", Access::Players, Reply::ToSender, getUserInfo},
    {"vorlisk_add_money", Access::Players, Reply::ToSender, addMoney},
    {"vorlisk_set_winning_stars", Access::Players, Reply::ToSender,
     setCounter<&PlayerRecord::winningStars>},
    {"vorlisk_set_luxury_chest", Access::Players, Reply::ToSender,
     setCounter<&PlayerRecord::luxuryChests>},
    {"vorlisk_set_character_list", Access::Players, Reply::ToSender, setCharacterList},
    {"vorlisk_leaderboard", Access::Players, Reply::ToSender, getLeaderboard},
    {"vorlisk_rank", Access::Players, Reply::ToSender, getRank},
    {"vorlisk_match_history", Access::Players, Reply::ToSender, getMatches},
    {"vorlisk_add_match_history", Access::Players, Reply::None, addMatch},
    {"vorlisk_add_medal", Access::Players, Reply::None, setMedal},
    {"vorlisk_set_exp", Access::Players, Reply::None, setExp},
    {"vorlisk_select_character", Access::Players, Reply::None, selectCharacter},
    {"VORLISK_UPDATE_PVP", Access::Players, Reply::None, setPlayedPvp},
    {"VORLISK_UPDATE_ACHIEVEMENT", Access::Players, Reply::None, setAchievementList},
    // These would let a client change other players' records, or run SQL of its own.
    {"vorlisk_complete_match", Access::Players, Reply::None, ignore},
    {"vorlisk_query", Access::Players, Reply::None, ignore},
};

Outcome attempt(const Command& command, const Call& call) {
    // Checked here once, so the handlers marked Players can take the sender's name as a player's
    // without asking again.
    if (command.access == Access::Players && !call.sender.isPlayer()) {
        return Refused;
    }
    try {
        return command.run(call);
    } catch (const DatabaseError& error) {
        // The operator gets the cause, while the client sees an ordinary refusal. Exceptions of
        // other types pass through.
        call.options.log(std::string(command.name) + " failed: " + error.what());
        return Refused;
    }
}

} // namespace

bool runProfileCommand(const Options& options, Records& records, RateLimit& registrations,
                       Session& sender, const std::string& command, const wire::Object& params) {
    const auto* entry = std::ranges::find(Commands, command, &Command::name);
    if (entry == std::end(Commands)) {
        return false;
    }
    const Outcome outcome = attempt(*entry, {options, records, registrations, sender, params});
    if (entry->reply == Reply::ToSender) {
        wire::Object reply = outcome.value_or(wire::Object());
        // These two are set after the handler's keys, so a handler cannot override them. A refusal
        // carries them alone, with success false.
        reply.set("success", outcome.has_value());
        reply.set("requestId", params["requestId"].asInt());
        sender.send(makeExtensionMessage(command, std::move(reply)));
    }
    return true;
}

} // namespace server
