# The package's copyright file in Debian's machine-readable form, made from the licence
# text: the copyright line of LICENSE for every file, and the licence's terms below it.
function(vellix_debian_copyright license_file license_name contact output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license_file})
  file(STRINGS ${license_file} lines ENCODING UTF-8)
  set(holder "")
  set(terms "")
  set(in_terms FALSE)
  foreach(line IN LISTS lines)
    if(NOT in_terms AND line MATCHES "^Copyright \\(c\\) (.+)$")
      set(holder ${CMAKE_MATCH_1})
      set(in_terms TRUE)
      set(skip_blank TRUE)
    elseif(in_terms)
      if(line STREQUAL "")
        if(NOT skip_blank)
          string(APPEND terms " .\n")
        endif()
      else()
        string(APPEND terms " ${line}\n")
      endif()
      set(skip_blank FALSE)
    endif()
  endforeach()
  if(holder STREQUAL "" OR terms STREQUAL "")
    message(FATAL_ERROR "${license_file} has no \"Copyright (c) ...\" line and terms after it")
  endif()
  file(WRITE ${output}.new
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Vellix
Upstream-Contact: ${contact}

Files: *
Copyright: ${holder}
License: ${license_name}

License: ${license_name}
${terms}")
  # Rewritten only when it changes, so that a new configure does not repackage.
  file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.new)
endfunction()
