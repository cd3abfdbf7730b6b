# The build settings. Each is a cache variable, set with -DVORLISK_<NAME>=..., and a constant in
# the generated header Settings.h: VORLISK_SERVER_PORT becomes settings::ServerPort.

# setting(<NAME> <text|number> <default> <description>)
function(setting name kind default description)
    set(VORLISK_${name} "${default}" CACHE STRING "${description}")
    set(value "${VORLISK_${name}}")

    set(constant "")
    string(REPLACE "_" ";" words ${name})
    foreach(word ${words})
        string(SUBSTRING ${word} 0 1 initial)
        string(SUBSTRING ${word} 1 -1 rest)
        string(TOLOWER "${rest}" rest)
        string(APPEND constant ${initial}${rest})
    endforeach()

    if(kind STREQUAL text)
        set(line "inline constexpr const char* ${constant} = R\"text(${value})text\";")
    else()
        set(line "inline constexpr std::uint32_t ${constant} = ${value};")
    endif()
    set(SETTINGS "${SETTINGS}\n/// ${description}\n${line}\n" PARENT_SCOPE)
endfunction()

setting(VERSION text ${PROJECT_VERSION} "The version that the game reports")

setting(SERVER_ADDRESS text 127.0.0.1 "The server, for a host that names none")
setting(SERVER_PORT number 9933 "The server's port")
setting(ZONE text Vorlisk_v2 "The zone that players log in to")
setting(LOGIN_PASSWORD text 482916 "The password that every registered player logs in with")
string(ASCII 16 untypable)
setting(ROOM_PASSWORD text wupt_gorb_ky${untypable} "The password that hides a room from searches")

setting(LAYOUT_FOLDER text layouts "The folder of layout files among the resources")
setting(TEXTURE_KEY_0 number 0x566f726c "The texture key, first quarter")
setting(TEXTURE_KEY_1 number 0x69736b20 "The texture key, second quarter")
setting(TEXTURE_KEY_2 number 0x74657874 "The texture key, third quarter")
setting(TEXTURE_KEY_3 number 0x75726573 "The texture key, fourth quarter")

setting(HASH_SALT_BEFORE text rT4k9WqzL2mXc7Vb0sNe "Twenty characters that salt signed preferences")
setting(HASH_SALT_AFTER text Jh3pD8yUa6fGo1ZiK5wR "Twenty more")
setting(HASH_SEED number 20240611 "Seeds the shuffle of both salts")

setting(STORE_URL text https://example.com/store/vorlisk "The game's page in the store")
setting(DEVELOPER_URL text https://example.com/store/developer "The developer's page in the store")
setting(FAN_PAGE_URL text https://example.com/fans/vorlisk "The game's fan page")
setting(PROMOTION_PICTURE_URL text https://example.com/vorlisk.png "The picture of a shared status")
setting(GRAPH_API_URL text https://example.com/graph/ "What a user id is appended to for its picture")
setting(PROBE_HOST text example.com "The host by which a device tests its connection")

setting(ADS_APP_ID text vorlisk-app "The game's id at the ad network")
setting(INTERSTITIAL_AD_ID text vorlisk-interstitial "The ad unit of interstitials")
setting(REWARDED_VIDEO_ID text vorlisk-rewarded-video "The ad unit of rewarded videos")
setting(ANALYTICS_TRACKING_ID text vorlisk-tracker "The analytics tracking id")

configure_file(${CMAKE_CURRENT_LIST_DIR}/Settings.h.in ${PROJECT_BINARY_DIR}/generated/Settings.h @ONLY)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
