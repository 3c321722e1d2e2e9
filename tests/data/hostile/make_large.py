#!/usr/bin/env python3
"""Writes the large hostile files into the folder given (they are not kept in the repository)."""
import datetime
import os
import sys


def event(lines, version="2.0"):
    return ("BEGIN:VCALENDAR\r\nVERSION:%s\r\nBEGIN:VEVENT\r\n%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
            % (version, "\r\n".join(lines)))


def files():
    yield "nested-300000.ics", "BEGIN:VCALENDAR\r\n" + "BEGIN:X-A\r\n" * 300000
    yield "line-10mb.ics", event(["DTSTART:20260301T100000", "SUMMARY:" + "x" * (10 << 20)])
    yield "folded-10mb.ics", event(["DTSTART:20260301T100000", "SUMMARY:" + "\r\n ".join(["y" * 70] * 150000)])
    yield "categories-4000.ics", event(["DTSTART:20260301T100000",
                                        "CATEGORIES:" + ",".join("c%d" % i for i in range(4000))])
    first = datetime.date(2026, 1, 2)
    yield "exdate-600.ics", event(["DTSTART:20260101T090000", "RRULE:FREQ=DAILY;COUNT=700",
                                   "EXDATE:" + ",".join((first + datetime.timedelta(days=i)).strftime("%Y%m%dT090000")
                                                        for i in range(600))])
    yield "categories-20000.vcf", ("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jo\r\nCATEGORIES:"
                                   + ",".join("k%d" % i for i in range(20000)) + "\r\nEND:VCARD\r\n")
    yield "children-100000.vcf", ("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jo\r\n"
                                  + "".join("X-CHILDREN:child%d\r\n" % i for i in range(100000)) + "END:VCARD\r\n")
    yield "qp-soft-breaks-100000.vcf", ("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;Jo\r\nNOTE;ENCODING=QUOTED-PRINTABLE:"
                                        + "ab=\r\n" * 100000 + "end\r\nEND:VCARD\r\n")
    yield "properties-200000.ics", event(["DTSTART:20260301T100000"] + ["X-P%d:v" % i for i in range(200000)])


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, text in files():
        with open(os.path.join(out, name), "w", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
