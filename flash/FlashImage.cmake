# flash_image(<name> KIND FLM|IAR CPU <core> TABLE <header> SOURCES <files...>
#             [INCLUDES <dirs...>] [CFLAGS <flags...>] [LINK_OPTIONS <opts...>]
#             [MAX_STACK <bytes>] [PRGDATA <name>=<value>...] [NO_CHECK])
#
# Cross-compiles the sources with the image's table header forced in, links them with the
# kind's linker script into ${FLASH_IMAGE_DIR}/<name>.FLM (FLM) or <name>.out (IAR) and runs
# flash_image_check on the result; an image that fails the check is not produced. NO_CHECK
# builds test fixtures that are meant to fail it, into ${FLASH_IMAGE_DIR}/fixtures. PRGDATA
# names the globals an FLM image keeps in PrgData after its zero word (defined with
# PRGDATA_GLOBAL, see common/PrgDataGlobal.h), in order, with their initial values; the check
# holds PrgData to exactly that and refuses anything undeclared.
set(FLASH_CFLAGS
    -mthumb -Os -std=c11 -ffreestanding -fno-builtin -fno-common -fno-pic -ffixed-r9
    -fno-jump-tables -fno-tree-loop-distribute-patterns -fno-unwind-tables
    -fno-asynchronous-unwind-tables -fcallgraph-info=su
    -Wall -Wextra -Wshadow -Werror)

function(flash_image name)
  cmake_parse_arguments(PARSE_ARGV 1 A "NO_CHECK" "KIND;CPU;TABLE;MAX_STACK" "SOURCES;INCLUDES;CFLAGS;LINK_OPTIONS;PRGDATA")
  set(outdir ${FLASH_IMAGE_DIR})
  if(A_NO_CHECK)
    set(outdir ${FLASH_IMAGE_DIR}/fixtures)
  endif()
  if(A_KIND STREQUAL "FLM")
    set(out ${outdir}/${name}.FLM)
    set(script ${FLASH_COMMON_DIR}/FlmImage.ld)
    set(check_kind --flm)
    if(NOT A_MAX_STACK)
      set(A_MAX_STACK 256)
    endif()
  else()
    set(out ${outdir}/${name}.out)
    set(script ${FLASH_COMMON_DIR}/IarLoader.ld)
    set(check_kind --iar)
    if(NOT A_MAX_STACK)
      set(A_MAX_STACK 1024)
    endif()
  endif()
  set(objdir ${outdir}/${name}.dir)
  set(incs -I${FLASH_COMMON_DIR})
  foreach(dir IN LISTS A_INCLUDES)
    list(APPEND incs -I${dir})
  endforeach()
  set(prgdata)
  foreach(global IN LISTS A_PRGDATA)
    list(APPEND prgdata --prgdata ${global})
  endforeach()
  set(table)
  if(A_TABLE)
    set(table -include ${A_TABLE})
  endif()

  set(objs)
  set(graphs)
  foreach(src IN LISTS A_SOURCES)
    get_filename_component(base ${src} NAME_WE)
    get_filename_component(ext ${src} EXT)
    set(obj ${objdir}/${base}.o)
    # The assembler writes no call-graph file; naming one would leave the object always stale.
    set(graph)
    if(NOT ext STREQUAL ".S")
      set(graph ${objdir}/${base}.ci)
      list(APPEND graphs ${graph})
    endif()
    add_custom_command(
      OUTPUT ${obj}
      BYPRODUCTS ${graph}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${objdir}
      COMMAND ${VANTRIX_ARM_GCC} -mcpu=${A_CPU} ${FLASH_CFLAGS} ${A_CFLAGS} ${incs} ${table}
              -MD -MF ${obj}.d -c ${src} -o ${obj}
      DEPENDS ${src} ${A_TABLE}
      DEPFILE ${obj}.d
      COMMENT "Cross-compiling ${name}: ${base}"
      VERBATIM)
    list(APPEND objs ${obj})
  endforeach()

  set(link ${VANTRIX_ARM_GCC} -mcpu=${A_CPU} -mthumb -nostdlib -T ${script}
           -Wl,--emit-relocs -Wl,--no-warn-rwx-segments ${A_LINK_OPTIONS})
  if(A_NO_CHECK)
    set(steps COMMAND ${link} -o ${out} ${objs})
    set(checker)
    set(comment "Linking fixture ${name}")
  else()
    set(steps COMMAND ${link} -o ${out}.tmp ${objs}
              COMMAND flash_image_check ${check_kind} --max-stack ${A_MAX_STACK} ${prgdata} ${out}.tmp
                      ${graphs}
              COMMAND ${CMAKE_COMMAND} -E rename ${out}.tmp ${out})
    set(checker flash_image_check)
    set(comment "Linking and checking ${name}")
  endif()
  add_custom_command(OUTPUT ${out} ${steps} DEPENDS ${objs} ${script} ${checker}
                     COMMENT ${comment} VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${out})
  set_property(GLOBAL APPEND PROPERTY VANTRIX_FLASH_IMAGES ${name})
endfunction()
