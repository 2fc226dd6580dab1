#!/usr/bin/python3
# Writes the workbook fixtures of the reader's tests. Run once by hand; the tests only read the
# committed files. Needs python3-openpyxl and LibreOffice (soffice) on the machine that runs it.
#
#   cardlist-inline.xlsx  openpyxl: every text an inline string
#   cardlist.xlsx         LibreOffice's own .xlsx of the same workbook: texts in the shared-string table
#   cardlist.xls          LibreOffice's Excel 97-2003 file of the same workbook
#   locked.xls            the same workbook saved by LibreOffice with the password 1234
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time

from openpyxl import Workbook
from openpyxl.styles import PatternFill

here = os.path.dirname(os.path.abspath(__file__))
yellow = PatternFill(fill_type="solid", start_color="FFFF00", end_color="FFFF00")

wb = Workbook()
ws = wb.active
ws.title = "카드"
ws.append(["승인일", "승인번호", "카드번호", "금액", "비고"])
ws.append([datetime.date(2023, 7, 3), "00123", "1234-5678-9012-3456", 1234.5, "  공백 포함 "])
ws.append([datetime.date(2023, 12, 31), None, "Hello", 1500, datetime.time(9, 15)])
ws.append([])
ws.append([datetime.datetime(2024, 2, 29, 14, 30), 42, None, -0.25, "끝"])
ws.append([None, None, "마지막"])
ws["A2"].number_format = "yyyy-mm-dd"
ws["A3"].number_format = 'yyyy"년" mm"월" dd"일"'
ws["A5"].number_format = "yyyy-mm-dd hh:mm:ss"
ws["E3"].number_format = "hh:mm"
ws["D3"].number_format = "#,##0"
ws["D2"].number_format = "0.00"
# Formatted but empty: a trailing column and a row below the data that hold no value.
for ref in ("F1", "F2", "F3", "F7"):
    ws[ref].fill = yellow

ws2 = wb.create_sheet("매출")
ws2.append(["두번째", 7, 12345678901])
ws2.append([])
ws2.append([None, "x"])

with tempfile.TemporaryDirectory() as tmp:
    src = os.path.join(tmp, "source.xlsx")
    wb.save(src)
    shutil.copy(src, os.path.join(here, "cardlist-inline.xlsx"))
    for fmt, name in (('xlsx:Calc MS Excel 2007 XML', "cardlist.xlsx"), ("xls:MS Excel 97", "cardlist.xls")):
        subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + tmp + "/profile",
                        "--convert-to", fmt, "--outdir", os.path.join(tmp, "out"), src],
                       check=True, stdout=subprocess.DEVNULL)
        shutil.copy(os.path.join(tmp, "out", "source." + name.rsplit(".", 1)[1]), os.path.join(here, name))

def save_with_password(src, dst, tmp):
    """Saves `src` as an Excel 97-2003 file protected by a password, through LibreOffice's UNO API."""
    import uno
    from com.sun.star.beans import PropertyValue

    def prop(name, value):
        p = PropertyValue()
        p.Name, p.Value = name, value
        return p

    office = subprocess.Popen(["soffice", "--headless", "--invisible", "--norestore",
                               "-env:UserInstallation=file://" + tmp + "/uno-profile",
                               "--accept=socket,host=127.0.0.1,port=2765;urp;"], stdout=subprocess.DEVNULL)
    ctx = uno.getComponentContext()
    resolver = ctx.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", ctx)
    for _ in range(60):
        try:
            remote = resolver.resolve("uno:socket,host=127.0.0.1,port=2765;urp;StarOffice.ComponentContext")
            break
        except Exception:
            time.sleep(1)
    desktop = remote.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", remote)
    doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(src), "_blank", 0, (prop("Hidden", True),))
    doc.storeToURL(uno.systemPathToFileUrl(dst), (prop("FilterName", "MS Excel 97"), prop("Password", "1234")))
    doc.close(True)
    try:
        desktop.terminate()
    except Exception:
        pass
    office.wait(timeout=60)


with tempfile.TemporaryDirectory() as tmp:
    save_with_password(os.path.join(here, "cardlist-inline.xlsx"), os.path.join(here, "locked.xls"), tmp)
print("written to", here, file=sys.stderr)
