# One static library per folder of src/ (docs/architecture.md): quorvin_<folder>, linked only
# to the layers below it, so the linker refuses a call upwards or sideways as
# tests/layers/check_layers.sh refuses such an include.
#
#   quorvin_add_layer(<folder> SOURCES <files...> [BELOW <folders...>] [LIBS <libraries...>]
#                     [USES_MAIN_FORM])
#
# BELOW names every folder the layer may use (its row of the layer table); LIBS are other
# libraries it uses; USES_MAIN_FORM lets the layer include the main window's generated form.
# These declarations are the only copy of the table: tests/layers/check_layers.sh reads them
# from CMakeLists.txt for its include check. With QUORVIN_LAYER_LINK_CHECK on, the layer's
# objects are also linked as a shared library that must find every symbol it uses in those
# layers and libraries: a function of a layer above is an undefined reference there, whatever
# the program's link order would have let through. Every layer made is listed in the global
# property QUORVIN_LAYERS, lowest first, and its row in QUORVIN_LAYER_BELOW_quorvin_<folder>.

option(QUORVIN_LAYER_LINK_CHECK "Link each layer on its own to refuse upward calls" ON)

function(quorvin_add_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "USES_MAIN_FORM" "" "SOURCES;BELOW;LIBS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "quorvin_add_layer(${layer}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    set(target quorvin_${layer})
    set(below)
    foreach(lower IN LISTS arg_BELOW)
        if(NOT TARGET quorvin_${lower})
            message(FATAL_ERROR "quorvin_add_layer(${layer}): layer ${lower} is not made yet")
        endif()
        list(APPEND below quorvin_${lower})
    endforeach()

    add_library(${target} STATIC ${arg_SOURCES})
    # The check below links these objects into a shared library.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_link_libraries(${target} PUBLIC ${below} ${arg_LIBS})
    set_property(GLOBAL APPEND PROPERTY QUORVIN_LAYERS ${target})
    set_property(GLOBAL PROPERTY QUORVIN_LAYER_BELOW_${target} ${arg_BELOW})

    if(QUORVIN_LAYER_LINK_CHECK)
        add_library(${target}_linkcheck SHARED $<TARGET_OBJECTS:${target}>)
        target_link_libraries(${target}_linkcheck PRIVATE ${below} ${arg_LIBS})
        target_link_options(${target}_linkcheck PRIVATE LINKER:--no-undefined)
        set_target_properties(${target}_linkcheck PROPERTIES
            AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
            LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/layer-link-check)
    endif()
endfunction()

