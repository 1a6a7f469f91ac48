"""Builds every output of this folder, then checks them."""

import sys

import appicon
import check
import square
import toolbar


def main():
    toolbar.build()
    appicon.build()
    square.build()
    problems = check.run()
    for p in problems:
        print("check: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
