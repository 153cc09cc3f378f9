# cmake -DSOURCE=top -P IncludeRules.cmake: the layers' include rules, read
# from the sources. A GUI-free folder includes no FLTK header (<FL/...>) and
# no header of an FLTK folder; the names are bare, so a header is known by
# the folder it lives in.
cmake_minimum_required(VERSION 3.16)
set(gui_folders window widgets richtext)
set(gui_free_folders support unicode lexicon analysis music sound settings document sheet spelling cli window/model)

set(gui_headers)
foreach(folder ${gui_folders})
  file(GLOB headers RELATIVE ${SOURCE}/${folder} ${SOURCE}/${folder}/*.h)
  list(APPEND gui_headers ${headers})
endforeach()

set(faults)
foreach(folder ${gui_free_folders})
  file(GLOB sources ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]+)[>\"].*$" "\\1" name "${line}")
      get_filename_component(base ${name} NAME)
      if(name MATCHES "^FL/" OR base IN_LIST gui_headers)
        file(RELATIVE_PATH where ${SOURCE} ${source})
        list(APPEND faults "${where} includes ${name}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "GUI-free folders include FLTK or the window:\n  ${text}")
endif()
