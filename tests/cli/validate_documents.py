#!/usr/bin/env python3
"""Validates Norvik text documents against the schema of their "format":
validate_documents.py SCHEMA_DIR FILE... Prints one line per invalid file; exit 1 when any."""
import json
import sys

import jsonschema

SCHEMAS = {"xwi": "mission", "brf": "briefing", "xfg": "library"}


def main():
    schema_dir, files = sys.argv[1], sys.argv[2:]
    bad = 0
    for path in files:
        with open(path, encoding="utf-8") as stream:
            document = json.load(stream)
        with open(f"{schema_dir}/{SCHEMAS.get(document.get('format'), 'mission')}.schema.json",
                  encoding="utf-8") as stream:
            schema = json.load(stream)
        jsonschema.Draft202012Validator.check_schema(schema)
        errors = list(jsonschema.Draft202012Validator(schema).iter_errors(document))
        for error in errors:
            print(f"{path}: {'/'.join(str(p) for p in error.absolute_path)}: {error.message}")
        bad += bool(errors)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
