# Sourced by tools/bench-startup and tools/bench-startup-windows.
#
# bench_options [--language LANG] [RUNS] reads both scripts' arguments: sets runs (21 pairs
# unless given) and the sample of LANG, as bench_sample does.
bench_options() {
    local language=
    if [ "${1:-}" = --language ]; then
        language=${2:?--language needs a language}
        shift 2
    fi
    runs=${1:-21}
    bench_sample "$language"
}

# bench_sample LANG sets
#   sample_language  LANG
#   sample_env       the environment both programs run in (LANG=..., LANGUAGE=...)
#   sample_args      the empty window's arguments: its menu's title, its label's text, "rtl"
# from tools/bench/samples; for no LANG, English, all three empty.
bench_sample() {
    sample_language=${1:-}
    sample_env=()
    sample_args=()
    [ -n "$sample_language" ] || return 0
    local line
    line=$(awk -F '\t' -v lang="$sample_language" '!/^#/ && $1 == lang' \
        "$NESTPOSE_ROOT/tools/bench/samples")
    if [ -z "$line" ]; then
        echo "no sample for language $sample_language in tools/bench/samples" >&2
        exit 2
    fi
    local language locale menu text direction
    IFS=$'\t' read -r language locale menu text direction <<<"$line"
    sample_env=("LANG=$locale" "LC_ALL=$locale" "LANGUAGE=$language")
    sample_args=("$menu" "$text")
    [ "$direction" != rtl ] || sample_args+=(rtl)
}
