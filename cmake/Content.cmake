# What the server must know of the game's content, read from the assets when the project is
# configured: the levels are the maps of assets/map/, and the characters are the names in
# json/actors_attr.json. A level or character added there reaches the server with no second edit.

file(GLOB level_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/map/*.tmx)
set(LEVEL_NAMES "")
foreach(file ${level_files})
    cmake_path(GET file STEM level)
    string(APPEND LEVEL_NAMES "    \"${level}\",\n")
endforeach()

set(characters_file ${PROJECT_SOURCE_DIR}/assets/json/actors_attr.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${characters_file})
file(READ ${characters_file} characters_json)
string(JSON character_count LENGTH "${characters_json}" actors)
if(character_count EQUAL 0)
    message(FATAL_ERROR "${characters_file} has no character")
endif()
set(CHARACTER_NAMES "")
math(EXPR last_character "${character_count} - 1")
foreach(index RANGE ${last_character})
    string(JSON character GET "${characters_json}" actors ${index} name)
    string(APPEND CHARACTER_NAMES "    \"${character}\",\n")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/Content.h.in ${PROJECT_BINARY_DIR}/generated/content/Content.h
    @ONLY)
add_library(content INTERFACE)
target_include_directories(content INTERFACE ${PROJECT_BINARY_DIR}/generated/content)
