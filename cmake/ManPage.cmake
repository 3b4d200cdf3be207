# Builds the manual page quorvin.1 from the program's own --help text and a template, so the
# options and the environment it lists are always the ones the program prints.
#
# Run as a script (cmake -P), in one of two modes:
#   -DMODE=generate -DPROGRAM=<built quorvin> -DTEMPLATE=<quorvin.1.in> -DOUTPUT=<quorvin.1>
#       -DPROJECT_VERSION=... -DQUORVIN_RELEASE_DATE=... -DWORK_DIR=<scratch folder>
#     runs `PROGRAM --help` and fills the template. The help page's place is left as the
#     placeholder @QUORVIN_MAN_HELP_PAGE@, since only installing knows the prefix.
#   -DMODE=install -DINPUT=<quorvin.1> -DHELP_PAGE=<installed readme.html> -DOUTPUT=<quorvin.1.gz>
#     puts the help page's place in and compresses the page as Debian does (gzip -9n).

cmake_minimum_required(VERSION 3.21)

if(MODE STREQUAL "install")
    file(READ "${INPUT}" page)
    string(REPLACE "@QUORVIN_MAN_HELP_PAGE@" "${HELP_PAGE}" page "${page}")
    get_filename_component(plain "${OUTPUT}" NAME_WLE)
    get_filename_component(folder "${OUTPUT}" DIRECTORY)
    file(WRITE "${folder}/${plain}" "${page}")
    find_program(GZIP gzip REQUIRED)
    execute_process(COMMAND "${GZIP}" -9n -c "${folder}/${plain}" OUTPUT_FILE "${OUTPUT}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip could not compress ${folder}/${plain}")
    endif()
    return()
endif()

# The program may need a window system plugin before it reads its arguments, and must not
# write into the home folder of whoever builds it.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{QUORVIN_DRIVE_C} "${WORK_DIR}")
set(ENV{XDG_DATA_HOME} "${WORK_DIR}/data")
set(ENV{LC_ALL} C)
# The manual page is English, whatever language the builder's desktop speaks.
set(ENV{LANGUAGE} C)
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${PROGRAM} --help failed (${failed})")
endif()

# Roff text: a backslash is \e, a minus sign \-, and a line may not start with a control dot.
function(roff_text out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    if(text MATCHES "^[.']")
        set(text "\\&${text}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Options in bold, the words that stand for a value (FILE, WINDOW) in italics.
function(roff_usage out text)
    roff_text(text "${text}")
    string(REGEX REPLACE "(\\\\-(\\\\-)?[a-z][a-z]*)" "\\\\fB\\1\\\\fR" text "${text}")
    string(REGEX REPLACE "([A-Z][A-Z_]+)" "\\\\fI\\1\\\\fR" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# CMake lists split on ";" and keep "[...]" together, so both are masked while splitting lines.
string(REPLACE ";" "<semicolon>" help "${help}")
string(REPLACE "[" "<open>" help "${help}")
string(REPLACE "]" "<close>" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

set(synopsis "")
set(description "")
set(section OPTIONS)
set(OPTIONS "")
set(ENVIRONMENT "")
set(entry_open FALSE)
foreach(line IN LISTS lines)
    string(REPLACE "<semicolon>" ";" line "${line}")
    string(REPLACE "<open>" "[" line "${line}")
    string(REPLACE "<close>" "]" line "${line}")
    if(line MATCHES "^Usage: ([^ ]*/)?quorvin(.*)$")
        # The usage line may name the program by the path it was started from.
        string(STRIP "${CMAKE_MATCH_2}" synopsis)
        roff_usage(synopsis "${synopsis}")
        set(synopsis ".B quorvin\n${synopsis}")
    elseif(line MATCHES "^Help page: ")
        # The installed page's place, which FILES names for the installed program.
    elseif(line MATCHES "^Environment:$")
        set(section ENVIRONMENT)
        set(entry_open FALSE)
    elseif(line MATCHES "^[A-Z][A-Za-z ]*:$")
        set(section OPTIONS)
        set(entry_open FALSE)
    elseif(line MATCHES "^  ([^ ]+( [^ ]+)*)   *([^ ].*)$")
        # A new entry: the option or variable, then at least two blanks, then what it does.
        set(text "${CMAKE_MATCH_3}")
        if(section STREQUAL "ENVIRONMENT")
            roff_text(term "${CMAKE_MATCH_1}")
            set(term "\\fB${term}\\fR")
        else()
            roff_usage(term "${CMAKE_MATCH_1}")
        endif()
        roff_text(text "${text}")
        string(APPEND ${section} ".TP\n${term}\n${text}\n")
        set(entry_open TRUE)
    elseif(line MATCHES "^  ([^ ]+( [^ ]+)*)$")
        # An entry too long for the column: what it does follows on the lines below.
        roff_usage(term "${CMAKE_MATCH_1}")
        string(APPEND ${section} ".TP\n${term}\n")
        set(entry_open TRUE)
    elseif(entry_open AND line MATCHES "^    *([^ ].*)$")
        roff_text(text "${CMAKE_MATCH_1}")
        string(APPEND ${section} "${text}\n")
    elseif(line MATCHES "^[^ ]")
        roff_text(text "${line}")
        string(APPEND description "${text}\n")
    elseif(NOT line STREQUAL "")
        message(FATAL_ERROR "The manual page cannot place this line of --help: '${line}'")
    endif()
endforeach()
if(synopsis STREQUAL "" OR OPTIONS STREQUAL "")
    message(FATAL_ERROR "--help printed no usage line or no options:\n${help}")
endif()

string(STRIP "${description}" QUORVIN_MAN_DESCRIPTION)
set(QUORVIN_MAN_SYNOPSIS "${synopsis}")
string(STRIP "${OPTIONS}" QUORVIN_MAN_OPTIONS)
string(STRIP "${ENVIRONMENT}" QUORVIN_MAN_ENVIRONMENT)
set(QUORVIN_MAN_HELP_PAGE "@QUORVIN_MAN_HELP_PAGE@")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
