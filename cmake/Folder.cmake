# blockyard_folder(<folder> [USES <target>...] [HIDES <target>...])
#
# Makes the sources of one folder a library named after it: game/data becomes game_data.
# USES are passed on to whoever links the folder; HIDES are its own business.
function(blockyard_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES")
    string(REPLACE "/" "_" target "${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${arg_USES})
        target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    set_property(GLOBAL APPEND PROPERTY BLOCKYARD_FOLDERS ${target})
endfunction()
