# Every form of the program's version, from MAJOR.MINOR.PATCH and an
# optional pre-release label (alpha, beta or rc), in the variables the build
# hands on. The tools that sort our releases read versions differently, so
# each gets the form that its own comparison puts in release order:
#
#   TESSIVO_VERSION         1.0.0-beta  file names, the release folder, Scoop,
#                                       the version resource's texts
#   TESSIVO_VERSION_TEXT    1.0.0 Beta  what a user reads: About, the installer
#   TESSIVO_WINGET_VERSION  1-beta      winget's PackageVersion and the Apps
#                                       list's DisplayVersion. winget drops
#                                       trailing zero parts and ranks a shorter
#                                       version lower, so "1.0.0-beta" would
#                                       sort above "1.0.0": the label joins the
#                                       last part that is kept.
#   TESSIVO_VERSION_ORDER   1.0.0.2     dotted numbers for the installer's
#                                       downgrade check: the label's rank last
#                                       (alpha 1, beta 2, rc 3, none 9)
#   TESSIVO_PRERELEASE      1 or 0
#   TESSIVO_PACKAGE_SUFFIX  .Beta or "" winget's identifier after Publisher.Tessivo
#   TESSIVO_SCOOP_NAME      tessivo-beta or tessivo
#
# Only these three labels: Scoop counts a version with an extra part as newer
# unless that part names a pre-release, and winget compares labels as text,
# so a numbered label ("beta10" before "beta9") would not sort. A second
# pre-release of one version is the next patch number's.
#
# Run as a script it prints each form as NAME=value, for the unit tests:
#   cmake -DMAJOR=1 -DMINOR=0 -DPATCH=0 -DLABEL=beta -P cmake/version.cmake
function(tessivo_version_forms major minor patch label)
    foreach(number IN ITEMS "${major}" "${minor}" "${patch}")
        # A VERSIONINFO field is 16 bits.
        if(NOT number MATCHES "^(0|[1-9][0-9]?[0-9]?[0-9]?[0-9]?)$" OR number GREATER 65535)
            message(FATAL_ERROR "version: \"${major}.${minor}.${patch}\" is not MAJOR.MINOR.PATCH of numbers 0-65535")
        endif()
    endforeach()
    if("${major}.${minor}.${patch}" STREQUAL "0.0.0")
        message(FATAL_ERROR "version: 0.0.0 has no part that sorts")
    endif()
    set(ranks alpha 1 beta 2 rc 3)
    set(names alpha Alpha beta Beta rc RC)
    if(label STREQUAL "")
        set(rank 9)
    else()
        list(FIND ranks "${label}" at)
        if(at LESS 0 OR NOT at MATCHES "^[024]$")
            message(FATAL_ERROR "version: the label \"${label}\" is none of alpha, beta, rc")
        endif()
        math(EXPR at "${at} + 1")
        list(GET ranks ${at} rank)
        list(GET names ${at} shown)
    endif()

    set(numbers "${major}.${minor}.${patch}")
    if(label STREQUAL "")
        set(version "${numbers}")
        set(text "${numbers}")
        set(winget "${numbers}")
        set(prerelease 0)
        set(suffix "")
        set(scoop "tessivo")
    else()
        set(version "${numbers}-${label}")
        set(text "${numbers} ${shown}")
        set(kept "${numbers}")
        while(kept MATCHES "^(.+)\\.0$")
            set(kept "${CMAKE_MATCH_1}")
        endwhile()
        set(winget "${kept}-${label}")
        set(prerelease 1)
        set(suffix ".Beta")
        set(scoop "tessivo-beta")
    endif()
    set(TESSIVO_VERSION "${version}" PARENT_SCOPE)
    set(TESSIVO_VERSION_TEXT "${text}" PARENT_SCOPE)
    set(TESSIVO_WINGET_VERSION "${winget}" PARENT_SCOPE)
    set(TESSIVO_VERSION_ORDER "${numbers}.${rank}" PARENT_SCOPE)
    set(TESSIVO_PRERELEASE ${prerelease} PARENT_SCOPE)
    set(TESSIVO_PACKAGE_SUFFIX "${suffix}" PARENT_SCOPE)
    set(TESSIVO_SCOOP_NAME "${scoop}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    tessivo_version_forms("${MAJOR}" "${MINOR}" "${PATCH}" "${LABEL}")
    foreach(name VERSION VERSION_TEXT WINGET_VERSION VERSION_ORDER PRERELEASE PACKAGE_SUFFIX SCOOP_NAME)
        message("${name}=${TESSIVO_${name}}")
    endforeach()
endif()
